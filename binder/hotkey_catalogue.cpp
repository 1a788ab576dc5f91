// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkey_catalogue.h"

#include <QCoreApplication>

namespace HotkeyCatalogue {

namespace {

// Holds the fixed tables of key names and grouped actions, and derives from them the rows and
// captions that lists show. Each group gives a header row starting with ">", then its actions,
// each starting with a space. Row numbers follow from that layout, so buildActionRows and
// groupRowFor must change together. Captions stay in English in the tables and are translated only
// when shown. The key, row and caption lists are built on the first call and then returned by
// reference.
QStringList buildKeyNames() {
    QStringList keys;
    for (char c = 'A'; c <= 'Z'; ++c)
        keys << QString(QChar(c));
    keys << "Up"
         << "Down"
         << "Left"
         << "Right"
         << "End"
         << "PageUp"
         << "PageDown"
         << "CapsLock"
         << "Space"
         << "Pause"
         << "Tab";
    for (char c = '0'; c <= '9'; ++c)
        keys << QString(QChar(c));
    keys << "\\"
         << "|"
         << "<"
         << ","
         << "."
         << "-"
         << "'"
         << ";"
         << ":"
         << "_"
         << "*"
         << "^"
         << "!"
         << "\"" << QString(QChar(0x00A3)) << "$"
         << "%"
         << "&"
         << "/"
         << "("
         << ")"
         << "="
         << "?";
    keys << "KeyPad+"
         << "KeyPad0"
         << "KeyPadInsert"
         << "KeyPad4"
         << "KeyPadLeft"
         << "KeyPad6"
         << "KeyPadRight"
         << "KeyPad8"
         << "KeyPadUp"
         << "KeyPad2"
         << "KeyPadDown"
         << "KeyPad7"
         << "KeyPadHome"
         << "KeyPad9"
         << "KeyPadPageUp";
    return keys;
}

// The caption is the untranslated source text, which serves both for matching section names and as
// the key for its translation.
struct Group {
    const char* caption;
    QStringList actions;
};

// Makes a new copy on each call. The order here is the order of the rows and decides ties in
// groupRowFor. An action listed twice takes two rows and counts twice in the group's size.
QList<Group> groups() {
    QStringList interaction{"activate_hand",
                            "activate_hand",
                            "toggle_mainUI",
                            "toggle_equipmentUI",
                            "activate_inventory",
                            "examine",
                            "pause",
                            "open_journal",
                            "open_spellbook",
                            "open_world_map",
                            "journal_save",
                            "journal_load",
                            "journal_options",
                            "journal_diary_last_page",
                            "journal_diary_first_page",
                            "journal_bestiary",
                            "journal_history",
                            "journal_stats"};
    // Adds nine actions, spellbook_circle_0 to spellbook_circle_8.
    for (int circle = 0; circle <= 8; ++circle)
        interaction << QStringLiteral("spellbook_circle_%1").arg(circle);
    interaction << "spellbook_rituals"
                << "spellbook_reagents"
                << "spellbook_glossary"
                << "book_next_page"
                << "book_previous_page"
                << "exit_game";

    // QT_TRANSLATE_NOOP only marks a caption for the translators; its value here is still the
    // English text.
    return {
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Movement"),
         {"toggle_movement_speed", "jump", "climb", "forward", "backward", "sidestep_left",
          "sidestep_right"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Interaction"), interaction},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Combat"),
         {"enter_combat", "defend", "target_lock", "get_target_lock", "abort_targeting"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "General"),
         {"invert_mouse", "mouseSensitivity_increase", "mouseSensitivity_decrease",
          "take_screenshot", "momentary_first_person"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Camera control"),
         {"camera_mode", "camera_in", "camera_out", "zoom_in", "zoom_out", "camera_way_out",
          "zoom_reset", "yaw_left", "yaw_right", "pitch_up", "pitch_down"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Engine"),
         {"clipping_plane_in", "clipping_plane_out", "clipping_plane_reset", "middle_plane_in",
          "middle_plane_out", "middle_plane_reset"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Keymap shortcuts"),
         {"mouse_left", "mouse_right", "mouse_up", "mouse_down", "mouse_button2", "mouse_button1",
          "mouse_left", "mouse_right"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Bug corrections"), {"flush_music", "flush_spells"}},
        {QT_TRANSLATE_NOOP("HotkeyCatalogue", "Cheating"),
         {"toggle_avatar_fly", "toggle_avatar_fast", "toggle_avatar_invulnerable",
          "pass_one_minute", "pass_one_hour", "unpass_one_minute", "unpass_one_hour"}},
    };
}

QStringList buildActionRows() {
    QStringList rows;
    for (const Group& group : groups()) {
        // The header is upper-cased but not translated, so "Movement" becomes ">MOVEMENT" and
        // shownHeader can find its caption again.
        rows << ">" + QString::fromLatin1(group.caption).toUpper();
        for (const QString& action : group.actions)
            rows << " " + action;
    }
    return rows;
}

QStringList buildGroupCaptions() {
    QStringList captions;
    for (const Group& group : groups())
        captions << QString::fromLatin1(group.caption);
    return captions;
}

} // namespace

const QStringList& keyNames() {
    static const QStringList keys = buildKeyNames();
    return keys;
}

const QStringList& actionRows() {
    static const QStringList rows = buildActionRows();
    return rows;
}

// Without a translation for the caption, translate returns the caption itself.
QString shownGroupCaption(const QString& caption) {
    return QCoreApplication::translate("HotkeyCatalogue", caption.toUtf8().constData());
}

// Drops the first character and compares without case, so ">CAMERA CONTROL" finds "Camera
// control", whose translation is then upper-cased. A row that matches no caption comes back
// without its first character.
QString shownHeader(const QString& row) {
    for (const QString& caption : groupCaptions())
        if (row.mid(1).compare(caption, Qt::CaseInsensitive) == 0)
            return shownGroupCaption(caption).toUpper();
    return row.mid(1);
}

// In the order of groups(), so a caption's position is also its group's position.
const QStringList& groupCaptions() {
    static const QStringList captions = buildGroupCaptions();
    return captions;
}

// The leading space of action rows keeps them from being taken for headers, whatever the action's
// name.
bool isHeaderRow(const QString& row) {
    return row.startsWith(QLatin1Char('>'));
}

// Scores the groups against a section and returns the header row of the best one, or -1 when none
// scores. A section "Camera" with zoom_in and jump gives Camera control 2 + 1 = 3 and Movement 2,
// so the result is the Camera control header, row 54.
int groupRowFor(const QString& section, const QStringList& actions) {
    const QList<Group> all = groups();
    // Two for each action of the section in the group, one for the section's name.
    QList<int> scores(all.size(), 0);
    for (const QString& action : actions) {
        for (qsizetype group = 0; group < all.size(); ++group) {
            if (all[group].actions.contains(action.trimmed(), Qt::CaseInsensitive)) {
                scores[group] += 2;
                // An action scores for the first group that lists it and no other.
                break;
            }
        }
    }
    const QString name = section.trimmed();
    for (qsizetype group = 0; !name.isEmpty() && group < all.size(); ++group) {
        const QString caption = QString::fromLatin1(all[group].caption);
        // The name must be the whole caption or its leading whole words: "Camera" matches "Camera
        // control", "Cam" does not. Its single point settles a tie but cannot outweigh one more
        // matching action.
        if (caption.compare(name, Qt::CaseInsensitive) == 0 ||
            caption.startsWith(name + QLatin1Char(' '), Qt::CaseInsensitive))
            scores[group] += 1;
    }
    qsizetype chosen = -1;
    for (qsizetype group = 0; group < all.size(); ++group) {
        // The strict comparison keeps the earlier group when scores are equal.
        if (scores[group] > 0 && (chosen < 0 || scores[group] > scores[chosen]))
            chosen = group;
    }
    if (chosen < 0)
        return -1;
    int header = 0;
    // Each group before the chosen one takes a header row and one row per action: Movement has 7
    // actions, so the Interaction header is row 8.
    for (qsizetype group = 0; group < chosen; ++group)
        header += 1 + int(all[group].actions.size());
    return header;
}

// Changes only A to Z, by adding 32 to the code, and leaves other characters, accented capitals
// included, as they are: "KeyPad0" becomes "keypad0".
QString lowerAscii(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}

} // namespace HotkeyCatalogue
