#include "ListEditing.h"

namespace tobrelk::processing {

int rowAfterDeletion(int deleted, int remaining) {
    return deleted == remaining ? deleted - 1 : deleted;
}

}  // namespace tobrelk::processing
