/*
 * Works out what each entry would be called under a chain of rules and what the run would do to
 * it, and serves that as table rows. setChain compiles the chain on the calling thread and starts
 * a job for the whole list unless one is under way. The job posts takeResult back to the model,
 * which shows the result or, if the chain has changed meanwhile, starts again with the newest.
 * Until a result is shown, data names rows one by one from the compiled chain. There is one
 * future, so one job at a time, and `state_` decides what the rows and the summary read.
 */
#include "ChainPreviewModel.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include <QFont>
#include <QLocale>

#include "ErrorReport.h"
#include "PreviewRows.h"
#include "RuleTexts.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

namespace {

// A short list's preview comes whole within this, and is shown at once, without a glimpse of
// its rows half worked out.
constexpr std::chrono::milliseconds kBriefWait{30};

}  // namespace

// The list is constant from here on, so each job shares it by pointer instead of copying it.
ChainPreviewModel::ChainPreviewModel(std::vector<platform::FileName> entries,
                                     renaming::StreamDirectory streamDirectory, QObject* parent)
    : QAbstractTableModel(parent),
      entries_(std::make_shared<const std::vector<platform::FileName>>(std::move(entries))),
      streamDirectory_(std::move(streamDirectory)) {}

ChainPreviewModel::~ChainPreviewModel() {
    // The job posts a call to this object at its end, so the object must still be whole until
    // then. The future is invalid before the first job and once a result has been taken, and an
    // invalid one must not be waited on.
    if (job_.valid()) job_.wait();
}

void ChainPreviewModel::setChain(const rules::RuleChain& chain,
                                 std::shared_ptr<const rules::FieldSource> fields) {
    chain_ = chain;
    fields_ = std::move(fields);
    compiled_.emplace(chain_, entries_->size());
    // A job still running now works for an older chain, and takeResult will drop what it brings.
    // Only start() sets this back to true.
    jobIsCurrent_ = false;
    if (!compiled_->problems().empty()) {
        state_ = State::RuleProblems;
    } else {
        state_ = State::Pending;
        // A job under way goes on to its end, and the newest chain follows it.
        if (!job_.valid()) {
            start();
            // When the job ends in time, takeResult has already announced the change, hence the
            // return before showAll(). The call the job queued still arrives later and finds
            // nothing left to take.
            if (job_.wait_for(kBriefWait) == std::future_status::ready) {
                takeResult(jobNumber_);
                return;
            }
        }
    }
    showAll();
}

// Callers make sure that `job_` holds no running job: assigning over one would block this thread
// until it ended. The job gets its own copies of the chain and the field source, so a later
// setChain cannot change them under it.
void ChainPreviewModel::start() {
    jobIsCurrent_ = true;
    const unsigned number = ++jobNumber_;
    job_ = std::async(std::launch::async, [this, number, entries = entries_,
                                           streamDirectory = streamDirectory_, chain = chain_,
                                           fields = fields_] {
        Computed computed;
        try {
            computed.preview = rules::previewChain(chain, *entries, streamDirectory, fields.get());
            const auto& problems = computed.preview.names.problems;
            computed.leftAsTheyAre = static_cast<std::size_t>(
                std::count_if(problems.begin(), problems.end(),
                              [](auto p) { return p.kind != rules::EntryProblemKind::None; }));
        } catch (const std::exception& error) {
            // Failures become text here, because an exception leaving the job would skip the
            // queued call below, and the preview would stay pending.
            computed.error = displayText(error.what());
        } catch (...) {
            computed.error = tr("Erreur inattendue");
        }
        // The model outlives the job: its destructor waits for it.
        QMetaObject::invokeMethod(
            this, [this, number] { takeResult(number); }, Qt::QueuedConnection);
        return computed;
    });
}

void ChainPreviewModel::takeResult(unsigned job) {
    // Say job 1 ended within the brief wait and was taken at once. Its queued call then finds the
    // future invalid or, if job 2 has started since, a number that no longer matches; either way
    // it must do nothing.
    if (job != jobNumber_ || !job_.valid()) return;
    // The job posts its call just before it returns, so get() may wait a moment. It also leaves
    // `job_` invalid, which is what lets the next job start.
    Computed computed = job_.get();
    if (!jobIsCurrent_) {
        // Three changes of chain during one job thus cost a single further job, for the last of
        // them. A chain with rule problems needs none.
        if (state_ == State::Pending) start();
        return;
    }
    shown_ = std::move(computed);
    state_ = shown_.error.isEmpty() ? State::Shown : State::ListingFailed;
    showAll();
}

void ChainPreviewModel::showAll() {
    // An empty list has no valid corner indexes to report, but the summary must still be
    // refreshed.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit previewChanged();
}

const std::vector<rules::RuleProblem>& ChainPreviewModel::ruleProblems() const {
    // Gives the returned reference something to refer to before the first setChain.
    static const std::vector<rules::RuleProblem> kNone;
    return compiled_ ? compiled_->problems() : kNone;
}

QString ChainPreviewModel::summary() const {
    switch (state_) {
        case State::Pending:
            return tr("Calcul de l'aperçu…");
        case State::RuleProblems: {
            // This state is entered only with at least one problem, so there is a first one. Rules
            // are numbered from 0 in the code and from 1 for the user: rule 0 reads "règle 1".
            const rules::RuleProblem& problem = ruleProblems().front();
            return tr("Rien ne sera renommé\u00a0: règle %1, %2.")
                .arg(QLocale().toString(problem.rule + 1),
                     RuleTexts::problem(chain_[problem.rule].kind, problem));
        }
        case State::ListingFailed:
            return tr("L'aperçu n'a pas pu être calculé\u00a0: %1").arg(shown_.error);
        case State::Shown:
            break;
    }
    QString summary = displayText(renaming::previewSummary(shown_.preview.preview));
    if (shown_.leftAsTheyAre > 0) {
        summary += ' ' + tr("%Ln nom(s) laissé(s) tel(s) quel(s) par les règles.", nullptr,
                            static_cast<int>(shown_.leftAsTheyAre));
    }
    return summary;
}

int ChainPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_->size());
}

int ChainPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChainPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !compiled_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const platform::FileName& name = (*entries_)[row];
    // Until the whole list is worked out, a row in sight is named as the view asks for it.
    rules::EntryNaming naming;
    const renaming::Outcome* outcome = nullptr;
    if (state_ == State::Shown) {
        // The results are in the order of `entries_`, so the same row number serves for all of
        // them.
        naming = {shown_.preview.names.renames[row].to, shown_.preview.names.problems[row]};
        outcome = &shown_.preview.preview.outcomes[row];
    } else {
        // Chains with rule problems and failed previews come here too: their rows have names but
        // no outcome.
        naming = compiled_->newName(row, name, fields_.get());
    }
    const bool failing = outcome != nullptr && outcome->status != renaming::Status::Done;
    const bool marked = failing || naming.problem.kind != rules::EntryProblemKind::None;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            switch (index.column()) {
                case CurrentName:
                    return displayName(name);
                case NewName:
                    return displayName(naming.name);
                case Outcome:
                    // The rules' own reason for leaving a name comes before the planner's verdict.
                    // With neither, the cell stays empty until the whole list is worked out.
                    if (naming.problem.kind != rules::EntryProblemKind::None) {
                        return RuleTexts::entryProblem(naming.problem);
                    }
                    if (outcome == nullptr) return QString();
                    return displayText(renaming::predictedOutcome({name, naming.name}, *outcome));
                default:
                    return {};
            }
        case Qt::FontRole: {
            // The names that change stand out from those that stay.
            if (index.column() != NewName || naming.name == name || failing) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        case Qt::ForegroundRole:
            return marked ? QVariant(kFailureColour) : QVariant();
        case Qt::DecorationRole:
            return index.column() == Outcome && marked ? QVariant(warningSign()) : QVariant();
        default:
            return {};
    }
}

QVariant ChainPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return previewColumnTitle(section, orientation, role);
}

}  // namespace tobrelk::window
