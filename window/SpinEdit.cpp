/*
 * Keeps an integer only as the text of the line edit, parsed by each value() and rewritten by
 * setValue, so no second copy can disagree with it.
 */
#include "SpinEdit.h"

#include <algorithm>
#include <limits>

#include <QLineEdit>

#include "processing/IntegerConversion.h"

namespace tobrelk::window {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {}

std::int32_t TSpinEdit::value() const {
    return processing::strToIntDef(text().toStdString(), 0);
}

void TSpinEdit::setValue(std::int64_t value) {
    const std::int64_t clamped = std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    lineEdit()->setText(QString::number(clamped));
}

void TSpinEdit::stepBy(int steps) {
    // Added in 64 bits: 2147483647 plus 1 gives 2147483648, which setValue clamps back to
    // 2147483647.
    setValue(std::int64_t{value()} + steps);
}

QValidator::State TSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

}  // namespace tobrelk::window
