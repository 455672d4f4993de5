/*
 * Turns the stored runs into the rows and columns of a Qt table, wording each cell when a view
 * asks for it. A view's request reaches data, which picks the run by row and has text word the
 * column, with help from actionText and stateText. Rows follow the order of the list given,
 * without sorting. Since setRuns replaces the whole list, a caller that must find a run again
 * keeps its journal and asks rowOf, as row numbers do not carry over.
 */
#include "HistoryModel.h"

#include <algorithm>
#include <utility>
#include <variant>

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "ErrorReport.h"
#include "RuleTexts.h"

namespace tobrelk::window {
namespace {

// The locale's long date without its day of the week: "17 décembre 2026", "December 17, 2026",
// "17 December 2026".
QString dateFormatOf(const QLocale& locale) {
    // Takes the separator along with the day: "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy", with no
    // comma left in front. Static, so that the pattern is compiled once and not for each cell.
    static const QRegularExpression weekday(QStringLiteral("dddd[,.]?\\s*"));
    return locale.dateFormat(QLocale::LongFormat).remove(weekday).trimmed();
}

}  // namespace

HistoryModel::HistoryModel(std::vector<history::RunSummary> runs, QLocale locale, QObject* parent)
    : QAbstractTableModel(parent), runs_(std::move(runs)), locale_(std::move(locale)) {}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children; Qt expects 0 for them.
    return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const history::RunSummary& HistoryModel::runAt(int row) const {
    // at() throws std::out_of_range for a row beyond the list, and for -1 too, which the cast
    // turns into a huge index. Callers check for "no row" first.
    return runs_.at(static_cast<std::size_t>(row));
}

int HistoryModel::rowOf(const std::string& journal) const {
    const auto found = std::find_if(runs_.begin(), runs_.end(),
                                    [&journal](const auto& run) { return run.journal == journal; });
    // The iterator's distance from the start is the row, as rows and list share one order.
    return found == runs_.end() ? -1 : static_cast<int>(found - runs_.begin());
}

void HistoryModel::setRuns(std::vector<history::RunSummary> runs) {
    // The list may only change between these two calls. The reset makes views drop their current
    // row and selection, so whoever wants to keep them notes the journal beforehand and selects
    // again afterwards.
    beginResetModel();
    runs_ = std::move(runs);
    endResetModel();
}

QString HistoryModel::text(const history::RunSummary& run, int column) const {
    switch (column) {
        case Time: {
            // The time is in seconds since the epoch and is shown in the local time zone.
            const QDateTime ended = QDateTime::fromSecsSinceEpoch(run.time);
            return tr("%1 à %2").arg(locale_.toString(ended.date(), dateFormatOf(locale_)),
                                     locale_.toString(ended.time(), QLocale::ShortFormat));
        }
        case Directory:
            return displayName(run.run.directory);
        case Action:
            return actionText(run.run);
        case Renamed:
            // The cast settles which overload of toString is meant; the locale then groups the
            // digits its own way.
            return locale_.toString(static_cast<qulonglong>(run.renamed));
        case State:
            return stateText(run.state);
        default:
            return {};
    }
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        // A text cut short to fit its column is whole in its tooltip and to a screen reader.
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return text(runAt(index.row()), index.column());
        case Qt::TextAlignmentRole:
            // Numbers line up on the right; an empty answer leaves the other columns to the view's
            // default.
            if (index.column() != Renamed) return {};
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Time:
            return tr("Date");
        case Directory:
            return tr("Répertoire");
        case Action:
            return tr("Renommage");
        case Renamed:
            return tr("Fichiers renommés");
        case State:
            return tr("État");
        default:
            return {};
    }
}

namespace {

// Words each kind of run's action.
struct ActionWords {
    // A reference, so the visitor must not outlive the header; actionText uses it within a single
    // expression.
    const renaming::RunHeader& run;

    QString operator()(const renaming::NumberingAction&) const {
        // The start number comes from the run's header, not from the action, which is why the
        // visitor carries the header.
        return HistoryModel::tr("numérotation à partir de %1").arg(run.startBefore);
    }
    QString operator()(const renaming::TextAction& action) const {
        const QString text = displayName(action.text);
        switch (action.placement) {
            case renaming::TextPlacement::Before:
                return HistoryModel::tr("«\u00a0%1\u00a0» avant le nom").arg(text);
            case renaming::TextPlacement::After:
                return HistoryModel::tr("«\u00a0%1\u00a0» après le nom").arg(text);
            case renaming::TextPlacement::Erase:
                return HistoryModel::tr("«\u00a0%1\u00a0» effacé du nom").arg(text);
        }
        // Reached only by a value outside the enumeration; the switch has no default, so compilers
        // can warn when a placement is added without words.
        return {};
    }
    // Each rule that ran, in its order, whole: the column cuts it short, its tooltip does not.
    QString operator()(const renaming::ChainAction& action) const {
        QStringList rules;
        for (const renaming::rules::Rule& rule : action.chain) {
            // Rules switched off are left out: of three rules with the second off, the first and
            // third are listed. A chain with none on is worded as "aucune".
            if (rule.enabled) rules.push_back(RuleTexts::description(rule.kind));
        }
        if (rules.isEmpty()) return HistoryModel::tr("règles\u00a0: aucune");
        return HistoryModel::tr("règles\u00a0: %1").arg(rules.join(QStringLiteral(", ")));
    }
};

}  // namespace

QString actionText(const renaming::RunHeader& run) {
    // std::visit needs a call operator for each alternative of the action, so a new kind of action
    // does not compile until ActionWords can word it.
    return std::visit(ActionWords{run}, run.action);
}

QString stateText(history::RunState state) {
    switch (state) {
        case history::RunState::Done:
            return HistoryModel::tr("fait");
        case history::RunState::TakenBack:
            return HistoryModel::tr("annulé");
        case history::RunState::PartlyTakenBack:
            return HistoryModel::tr("annulé en partie");
    }
    return {};
}

}  // namespace tobrelk::window
