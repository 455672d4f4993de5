#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "platform/FileName.h"
#include "renaming/RunPreview.h"
#include "renaming/rules/ChainNaming.h"
#include "renaming/rules/ChainPreview.h"

namespace tobrelk::window {

// The rows of a chain's live preview: each entry's name, its new name and what the run will do
// to it, as the batch planner says. The whole list is worked out on a thread of its own, so
// that the window never waits on a long one; meanwhile the rows in sight are named at once,
// as the view asks for them, and what the run will do follows.
class ChainPreviewModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { CurrentName, NewName, Outcome, ColumnCount };

    // `streamDirectory` is called on another thread, once for each preview worked out.
    ChainPreviewModel(std::vector<platform::FileName> entries,
                      renaming::StreamDirectory streamDirectory, QObject* parent = nullptr);
    // Waits for the preview being worked out, which uses `streamDirectory`.
    ~ChainPreviewModel() override;

    const std::vector<platform::FileName>& entries() const { return *entries_; }
    // Shows what `chain` will do, worked out anew, `fields` giving the values of the fields
    // from files.
    void setChain(const renaming::rules::RuleChain& chain,
                  std::shared_ptr<const renaming::rules::FieldSource> fields = nullptr);
    // Whether the whole list is still being worked out.
    bool pending() const { return state_ == State::Pending; }
    // The rules of the chain that cannot run, which leave every name as it is.
    const std::vector<renaming::rules::RuleProblem>& ruleProblems() const;
    // How many entries will be renamed, left as they are and refused; or why there is no
    // such count yet.
    QString summary() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    // The preview was worked out, or set aside for another.
    void previewChanged();

  private:
    enum class State { Pending, Shown, RuleProblems, ListingFailed };
    struct Computed {
        renaming::rules::ChainPreview preview;
        // Entries whose names the rules leave as they are, for a reason of their own.
        std::size_t leftAsTheyAre = 0;
        // Why the preview could not be worked out, when it could not.
        QString error;
    };

    void start();
    // Takes the preview of job `job` once it is worked out, unless another job followed it.
    void takeResult(unsigned job);
    void showAll();

    std::shared_ptr<const std::vector<platform::FileName>> entries_;
    renaming::StreamDirectory streamDirectory_;
    renaming::rules::RuleChain chain_;
    std::shared_ptr<const renaming::rules::FieldSource> fields_;
    // The chain made ready on this thread, which names the rows in sight meanwhile.
    std::optional<renaming::rules::CompiledChain> compiled_;
    State state_ = State::Pending;
    std::future<Computed> job_;
    unsigned jobNumber_ = 0;
    // Whether the job under way is for the chain shown.
    bool jobIsCurrent_ = false;
    Computed shown_;
};

}  // namespace tobrelk::window
