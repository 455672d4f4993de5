/*
 * Builds a collator with French rules that compares runs of digits by value and ignores case.
 */
#include "NaturalOrder.h"

#include <QLocale>

namespace tobrelk::processing {

QCollator naturalCollator() {
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace tobrelk::processing
