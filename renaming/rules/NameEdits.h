#pragma once

// The rules' edits of a name's text. Private to the rules' own sources, which work on Qt's
// strings: no header of the core that another layer includes names a Qt type.

#include <string>
#include <string_view>

#include <QString>

#include "Rules.h"

namespace tobrelk::renaming::rules {

// Puts the name's characters into `text`; false when its bytes are not valid UTF-8, which the
// rules must not guess at. A leading U+FEFF is a character of the name, not a byte-order mark.
bool decodeName(std::string_view name, QString& text);
std::string encodeName(const QString& text);

// Where the extension's dot is, as the rules split a name; -1 when it has none.
qsizetype extensionDot(QStringView name);

// Where the part that a rule on the name or on the whole name edits ends; it starts at 0. The
// rules that edit such a part where it stands save putting the extension aside and back.
qsizetype partEnd(QStringView name, Target target);

// Most names are ASCII, and each is read and written once per chain.
bool isAscii(std::string_view bytes);
bool isAscii(QStringView text);

// Hands `edit` the part of `name` that `target` names, and puts what it made of it back. An
// extension edited to nothing takes its dot with it; one edited from nothing gains one.
// `scratch` holds the part left aside meanwhile, its memory kept from one name to the next.
template <typename Edit>
void editTarget(QString& name, Target target, QString& scratch, const Edit& edit) {
    const qsizetype dot = target == Target::Both ? -1 : extensionDot(name);
    scratch.resize(0);
    if (target == Target::Extension) {
        if (dot >= 0) scratch.append(QStringView(name).mid(dot + 1));
        const QString extension = scratch;
        edit(scratch);
        if (scratch == extension) return;
        name.truncate(dot < 0 ? name.size() : dot);
        if (!scratch.isEmpty()) name.append(QLatin1Char('.')).append(scratch);
        return;
    }
    if (dot < 0) {
        edit(name);
        return;
    }
    // The name is edited where it stands, its extension put back after it.
    scratch.append(QStringView(name).mid(dot));
    name.truncate(dot);
    edit(name);
    name += scratch;
}

// Changes the case of the first `end` code units of `text`.
void changeCase(QString& text, qsizetype end, CaseStyle style);

// The offset in `text` after `count` characters from its start, or before `count` from its
// end; the start or the end of the text when it has fewer.
qsizetype characterOffset(const QString& text, int count, CountFrom from);

void removeSpacesAtEnds(QString& text);
void removeRepeatedSpaces(QString& text);
void removeAccents(QString& text);

bool isForbiddenCharacter(char32_t character);
void replaceForbiddenCharacters(QString& text, const QString& replacement);

// Whether `text` is a single character as people see it: a letter with its accents, an emoji.
bool isOneCharacter(const QString& text);

}  // namespace tobrelk::renaming::rules
