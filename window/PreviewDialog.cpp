#include "PreviewDialog.h"

#include <utility>

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ErrorReport.h"
#include "PreviewModel.h"
#include "PreviewRows.h"

namespace tobrelk::window {

PreviewDialog::PreviewDialog(renaming::RenameList renames,
                             std::vector<platform::FileName> notNumbered,
                             renaming::RunPreview preview, QWidget* parent)
    : QDialog(parent),
      summary(new QLabel(this)),
      table(new QTableView(this)),
      renameButton(new QPushButton(tr("Renommer"), this)),
      closeButton(new QPushButton(tr("Fermer"), this)),
      model_(
          new PreviewModel(std::move(renames), std::move(notNumbered), std::move(preview), this)) {
    setWindowTitle(tr("Tobrelk – Aperçu"));
    setObjectName(QStringLiteral("PreviewDialog"));

    summary->setObjectName(QStringLiteral("summary"));
    // With no name of its own, a screen reader reads the summary's text itself.
    summary->setText(displayText(renaming::previewSummary(model_->preview())));

    constexpr int kNameCharacters = 28;
    makePreviewTable(*table, model_, kNameCharacters);
    // Current for the keys but not selected: a selected row's text loses a failure's colour.
    if (model_->rowCount() > 0) {
        table->selectionModel()->setCurrentIndex(model_->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    }

    renameButton->setObjectName(QStringLiteral("renameButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter makes the focused button's choice, "Fermer" when no button has the focus: only a
    // user who moved to "Renommer" renames.
    closeButton->setDefault(true);
    connect(renameButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(renameButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setTabOrder(table, renameButton);
    setTabOrder(renameButton, closeButton);
    table->setFocus();
    resize(fontMetrics().averageCharWidth() * kNameCharacters * 3 + 40,
           fontMetrics().height() * 30);
}

}  // namespace tobrelk::window
