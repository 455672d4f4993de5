#pragma once

#include <cstdint>

#include <QAbstractSpinBox>

namespace tobrelk::window {

// An integer spin field without bounds that holds its value as text: any text may be typed,
// and a text that is not an integer reads as 0.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit TSpinEdit(QWidget* parent);

    std::int32_t value() const;
    void setValue(std::int64_t value);

    void stepBy(int steps) override;

  protected:
    QValidator::State validate(QString& input, int& position) const override;
    StepEnabled stepEnabled() const override;
};

}  // namespace tobrelk::window
