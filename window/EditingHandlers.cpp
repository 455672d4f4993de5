#include "UTobrelk.h"

namespace tobrelk::window {

void TFormTobrelk::DirectoryListBox1Change(QObject*) {
    ListBox1->items().clear();
}

}  // namespace tobrelk::window
