// SPDX-License-Identifier: GPL-3.0-or-later
// One codec per rule. A codec's typed part gets its control from the binding's
// handle; nothing else casts a control.

#include "catalogue/catalogue_codecs.h"

#include "profile/app_error.h"
#include "profile/profile_file.h"
#include "profile/profile_integer.h"
#include "widgets/number_field.h"
#include "widgets/range_slider.h"

#include <algorithm>
#include <array>
#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

namespace {

// Converts between the texts of an options file and what a control shows, with one codec for each
// rule. Applying a value runs in a fixed order: prepare finds the state that stands for the texts,
// keep stores both on the control, show sets the state and settle tidies up. Saving compares the
// present state with the kept one and returns the kept texts if they match, else what savedFrom
// derives. The codecs have no data members, so one shared constant object serves all controls of
// its rule, and codecOf looks it up.
constexpr int sliderMaximum = 100;

// What a value the file does not give is shown as.
QString none() {
    return QCoreApplication::translate("CatalogueCodecs", "(none)");
}
// Flags, numbers, sliders and text fields describe an empty value this way; the choice lists say
// none() instead.
QString empty() {
    return QCoreApplication::translate("CatalogueCodecs", "(empty)");
}

// The texts a control was last given and the state it showed them in: while
// it shows that state, a save writes those texts back as they came.
const char* const keptTexts = "keptTexts";
const char* const keptState = "keptState";

// Stored as dynamic properties of the control, so they disappear with it and the codecs can stay
// constant.
void keep(QObject& control, const QStringList& texts, const QVariant& state) {
    control.setProperty(keptTexts, texts);
    control.setProperty(keptState, state);
}

// Gives nothing when no texts were ever applied or the control has moved on. Moving back revives
// them: a slider given "150" stands at 100, saves "90" after a move to 90, and saves "150" again
// once it returns to 100.
std::optional<QStringList> keptFor(const QObject& control, const QVariant& state) {
    const QVariant texts = control.property(keptTexts);
    if (!texts.isValid() || control.property(keptState) != state)
        return std::nullopt;
    return texts.toStringList();
}

// The first item equal to text, letter case ignored, or -1.
int findItem(const QStringList& items, const QString& text) {
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The item position a stored index means, when that position exists.
std::optional<int> positionOf(const CatalogueEntry& e, qint64 stored) {
    // 64 bits: a stored value near the integer limits must not wrap into range.
    const qint64 position = stored - e.offset;
    // With offset 1, a stored 3 means position 2, while a stored 0 gives -1 and so no position.
    if (position < 0 || position >= e.items.size())
        return std::nullopt;
    return int(position);
}

// Empty both for a text that is not a number and for a number without an item; callers that must
// tell these apart parse the text themselves.
std::optional<int> storedPosition(const CatalogueEntry& e, const QString& text) {
    const std::optional<int> stored = parseProfileInteger(text);
    return stored ? positionOf(e, *stored) : std::nullopt;
}

// value() yields an empty string for an absent text, so two empty texts become "x". Callers that
// show the result to the player test for that case first.
QString resolutionText(const QStringList& texts) {
    return texts.value(0) + u'x' + texts.value(1);
}

bool bothEmpty(const QStringList& texts) {
    return texts.value(0).isEmpty() && texts.value(1).isEmpty();
}

// A resolution item split as a save splits it: at its first "x".
QStringList splitResolution(const QString& item) {
    const qsizetype x = item.indexOf(u'x');
    // Only a lower-case x splits: "1024x768" gives "1024" and "768", and an item without one
    // becomes the width with an empty height.
    if (x < 0)
        return {item, QString()};
    return {item.left(x), item.mid(x + 1)};
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString withUnit(const CatalogueEntry& e, const QString& value) {
    if (value.isEmpty())
        return empty();
    return e.unit.isEmpty() ? value : value + u' ' + shownUnit(e);
}

// The value stays text and is not parsed here, so an unusual spelling or a text that is no number
// reaches the control and can be saved back unchanged.
QString storedText(ProfileFile& file, const CatalogueEntry& e) {
    return file.ReadString(e.section, e.key, QString::number(e.defaultInt));
}

QComboBox* makeChoiceList(const CatalogueEntry& e, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    // Wide enough for its longest item, whichever is chosen.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The shown items must match e.items in number and order, because positions in the list are
    // used directly as positions in e.items.
    list->addItems(shownItems(e));
    // Adding items to an empty list that is not editable selects the first one. Clearing that
    // makes a new list agree with blank(), which has empty texts.
    list->setCurrentIndex(-1);
    return list;
}

// The item after the catalogue's that shows a value of its own, holding its
// texts; made or changed to text, and its position returned.
int ownItem(const CatalogueEntry& e, QComboBox& list, const QString& text,
            const QStringList& texts) {
    // One past the last catalogue item: a list of five items has its own item at position 5. There
    // is at most one, reused for later values.
    const int at = int(e.items.size());
    // Cut to the list's widest item, so that it widens nothing ("1920x1080"
    // is as wide as "1280x1024"); the tooltip tells it whole.
    const QFontMetrics metrics = list.fontMetrics();
    int widest = 0;
    for (const QString& item : shownItems(e))
        widest = std::max(widest, metrics.horizontalAdvance(item));
    const QString shown = metrics.horizontalAdvance(text) <= widest
                              ? text
                              : metrics.elidedText(text, Qt::ElideRight, widest);
    if (list.count() <= at) {
        // Two different own values share one position, and choosing the position that is already
        // current emits nothing. Going through -1 forces the signal, at the price of followers
        // being called for the -1 as well.
        list.addItem(shown);
    } else if (list.itemData(at).toStringList() != texts) {
        // Shown anew, so that what follows the list hears the new value.
        if (list.currentIndex() == at)
            list.setCurrentIndex(-1);
        list.setItemText(at, shown);
    }
    // The complete texts are stored as item data because the label may be cut, and because a
    // resolution has two texts that the label joins.
    list.setItemData(at, texts);
    list.setItemData(at, text, Qt::ToolTipRole);
    return at;
}

// The part every codec of one control type shares: the handle unwrapped to
// the control, its state, its change signal, and the texts it keeps.
template <typename Control> class TypedCodec : public RuleCodec {
public:
    Handle handle(const CatalogueEntry& e, QWidget& control) const final {
        return CatalogueBinding::handleOf<Control>(e, control);
    }
    QStringList saved(const CatalogueEntry& e, const Handle& h) const final {
        const Control& control = CatalogueBinding::held<Control>(h, e);
        // Kept texts come before savedFrom, so a value the player did not touch is not rewritten.
        // A field showing "$9C4" saves "$9C4" and not "2500".
        if (const std::optional<QStringList> texts = keptFor(control, stateOf(control)))
            return *texts;
        return savedFrom(e, control);
    }
    void apply(const CatalogueEntry& e, const QStringList& texts, const Handle& h) const final {
        Control& control = CatalogueBinding::held<Control>(h, e);
        // Has to come first: it may add the list item that show then selects, and its result is
        // the state that keep records. It must equal what stateOf reports afterwards, or saved()
        // will not recognise the value as untouched.
        const QVariant state = prepare(e, texts, control);
        // Kept before it shows: what follows the change hears the texts it stands for.
        keep(control, texts, state);
        show(state, control);
        // Runs after show, since a list's own item may be removed only when another value has
        // become current.
        settle(e, control);
    }
    // Each control type has its own specialisation because the signals differ. The connection ends
    // when context or the control is destroyed.
    void follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                const std::function<void()>& changed) const final;

protected:
    // What the rule saves for the control's state.
    virtual QStringList savedFrom(const CatalogueEntry& e, const Control& control) const = 0;
    // The state the control shows texts in, made ready to show (a choice
    // list's item of its own).
    virtual QVariant prepare(const CatalogueEntry& e, const QStringList& texts,
                             Control& control) const = 0;
    // Does nothing unless a codec overrides it, as the choice lists do to drop an outdated item.
    virtual void settle(const CatalogueEntry&, Control&) const {}
    // stateOf and show are a pair for each control type and have to use the same kind of value as
    // prepare, because keptFor compares the variants directly.
    static QVariant stateOf(const Control& control);
    static void show(const QVariant& state, Control& control);
};

template <> QVariant TypedCodec<QCheckBox>::stateOf(const QCheckBox& box) {
    // Converted to int as prepare does, so that both sides of the comparison in keptFor have one
    // type.
    return int(box.checkState());
}

template <> void TypedCodec<QCheckBox>::show(const QVariant& state, QCheckBox& box) {
    box.setCheckState(Qt::CheckState(state.toInt()));
}

template <> QVariant TypedCodec<NumberField>::stateOf(const NumberField& field) {
    // The text is the state, not the number: typing "2500" over "$9C4" counts as a change, and the
    // save then writes the number.
    return field.text();
}

template <> void TypedCodec<NumberField>::show(const QVariant& state, NumberField& field) {
    field.setText(state.toString());
}

template <> QVariant TypedCodec<QSlider>::stateOf(const QSlider& slider) {
    return slider.value();
}

template <> void TypedCodec<QSlider>::show(const QVariant& state, QSlider& slider) {
    slider.setValue(state.toInt());
}

template <> QVariant TypedCodec<QComboBox>::stateOf(const QComboBox& list) {
    // The index is the state, since a cut label does not identify a value. Replacing the own value
    // leaves the index the same, but apply records the new texts with it.
    return list.currentIndex();
}

template <> void TypedCodec<QComboBox>::show(const QVariant& state, QComboBox& list) {
    list.setCurrentIndex(state.toInt());
}

template <> QVariant TypedCodec<QLineEdit>::stateOf(const QLineEdit& field) {
    return field.text();
}

template <> void TypedCodec<QLineEdit>::show(const QVariant& state, QLineEdit& field) {
    field.setText(state.toString());
}

template <>
void TypedCodec<QCheckBox>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                   const std::function<void()>& changed) const {
    // stateChanged, not toggled: a value of its own comes and goes unchecked.
    QObject::connect(&CatalogueBinding::held<QCheckBox>(h, e), &QCheckBox::stateChanged, context,
                     changed);
}

template <>
void TypedCodec<NumberField>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                     const std::function<void()>& changed) const {
    // The text signal goes with stateOf, which compares text, so a change of spelling alone is
    // heard too.
    QObject::connect(&CatalogueBinding::held<NumberField>(h, e), &NumberField::textChanged, context,
                     changed);
}

template <>
void TypedCodec<QSlider>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                 const std::function<void()>& changed) const {
    QObject::connect(&CatalogueBinding::held<QSlider>(h, e), &QSlider::valueChanged, context,
                     changed);
}

template <>
void TypedCodec<QComboBox>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                   const std::function<void()>& changed) const {
    // This signal also fires when code changes the index, so followers hear loads and presets as
    // well as the player's choices.
    QObject::connect(&CatalogueBinding::held<QComboBox>(h, e), &QComboBox::currentIndexChanged,
                     context, changed);
}

template <>
void TypedCodec<QLineEdit>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                   const std::function<void()>& changed) const {
    QObject::connect(&CatalogueBinding::held<QLineEdit>(h, e), &QLineEdit::textChanged, context,
                     changed);
}

// A choice list: a value without an item gets one of its own; the item goes
// again with the next value shown.
class ChoiceCodec : public TypedCodec<QComboBox> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        return makeChoiceList(e, parent);
    }
    bool shows(const CatalogueEntry& e, const QStringList& texts) const final {
        // An empty value counts as shown, because the list stands for it by having nothing
        // selected.
        return nothingChosen(texts) || position(e, texts) >= 0;
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList&) const override {
        return QCoreApplication::translate("CatalogueCodecs", "for which the list has no item");
    }
    QStringList blank(const CatalogueEntry& e) const final {
        // One empty text for each key: a single one for index and text lists, two for resolutions.
        return QStringList(keys(e).size(), QString());
    }

protected:
    // The item that stands for texts, or -1.
    virtual int position(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // The text of the item of a value of its own.
    virtual QString ownText(const QStringList& texts) const { return texts.value(0); }
    // A resolution with just one part counts as chosen. "1024" with an empty height is looked up
    // as "1024x" and, unless the catalogue has that item, gets an item of its own.
    static bool nothingChosen(const QStringList& texts) {
        for (const QString& text : texts) {
            if (!text.isEmpty())
                return false;
        }
        return true;
    }
    QStringList savedFrom(const CatalogueEntry& e, const QComboBox& list) const final {
        const int current = list.currentIndex();
        if (current < 0)
            return blank(e);
        // Positions from the catalogue's size on lie outside e.items, so the texts come from the
        // item data that ownItem stored.
        if (current >= e.items.size())
            return list.itemData(current).toStringList();
        return savedItem(e, current);
    }
    virtual QStringList savedItem(const CatalogueEntry& e, int item) const = 0;
    QVariant prepare(const CatalogueEntry& e, const QStringList& texts,
                     QComboBox& list) const final {
        // Tested before position(), so an empty value selects nothing instead of producing an own
        // item with an empty label.
        if (nothingChosen(texts))
            return -1;
        const int item = position(e, texts);
        return item >= 0 ? item : ownItem(e, list, ownText(texts), texts);
    }
    void settle(const CatalogueEntry& e, QComboBox& list) const final {
        const int own = int(e.items.size());
        // Only apply leads here. When the player picks another item, the own one stays in the list
        // and can be chosen again until the next value is applied. Being last, its removal shifts
        // no other position.
        if (list.count() > own && list.currentIndex() != own)
            list.removeItem(own);
    }
};

// A check box saved as 1 or 0; any other value shows it partly checked.
class FlagCodec final : public TypedCodec<QCheckBox> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        auto* box = new QCheckBox(shownCaption(e), parent);
        // Partly checked only for a value of its own: a click makes it 1 or 0.
        QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
            // Once the box has left the partly checked state, clicks alternate between checked and
            // unchecked only. The box is also the context, so the lambda never runs on a destroyed
            // box.
            if (state != Qt::PartiallyChecked)
                box->setTristate(false);
        });
        return box;
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        // A default other than 1 counts as off.
        return {flagText(e.defaultInt == 1)};
    }
    bool shows(const CatalogueEntry& e, const QStringList& texts) const override {
        return accepts(e, texts);
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList&) const override {
        return QCoreApplication::translate("CatalogueCodecs",
                                           "which is neither 1 (on) nor 0 (off)");
    }
    bool accepts(const CatalogueEntry&, const QStringList& texts) const override {
        const std::optional<int> value = parseProfileInteger(texts[0]);
        // An empty optional equals neither number, so a text that does not parse is refused
        // without a separate test.
        return value == 0 || value == 1;
    }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        return {flagText(parseProfileInteger(texts[0]) == 1)};
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        const QString text = texts.value(0);
        const std::optional<int> value = parseProfileInteger(text);
        if (value == 1)
            return QCoreApplication::translate("CatalogueCodecs", "on");
        if (value == 0)
            return QCoreApplication::translate("CatalogueCodecs", "off");
        // A value that is neither on nor off is told as it stands, for example "2".
        return text.isEmpty() ? empty() : text;
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {storedText(file, e)};
    }
    // Agrees with the unchecked box that create makes, so an entry has the same value before and
    // after its control exists.
    QStringList blank(const CatalogueEntry&) const override { return {flagText(false)}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QCheckBox& box) const override {
        // A partly checked box normally never gets this far: apply put it in that state, so
        // saved() has already answered with the kept texts.
        return {flagText(box.isChecked())};
    }
    QVariant prepare(const CatalogueEntry&, const QStringList& texts,
                     QCheckBox& box) const override {
        const std::optional<int> value = parseProfileInteger(texts[0]);
        if (value == 1 || value == 0) {
            box.setTristate(false);
            return int(value == 1 ? Qt::Checked : Qt::Unchecked);
        }
        // For "2" the box becomes partly checked and "2" is kept, so a save returns "2" until the
        // player clicks. Setting this state switches tristate on by itself, so no call is needed
        // for it here.
        return int(Qt::PartiallyChecked);
    }
};

// A number field saved as its whole number; it shows a stored text as it is.
class NumberCodec final : public TypedCodec<NumberField> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        auto* field = new NumberField(parent);
        field->setSingleStep(e.step);
        // The same starting value as blank() gives.
        field->setValue(0);
        return field;
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        return {QString::number(e.defaultInt)};
    }
    bool shows(const CatalogueEntry& e, const QStringList& texts) const override {
        return accepts(e, texts);
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList&) const override {
        return QCoreApplication::translate("CatalogueCodecs", "which is not a whole number");
    }
    bool accepts(const CatalogueEntry&, const QStringList& texts) const override {
        return parseProfileInteger(texts[0]).has_value();
    }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        // Dereferences the parsed number unchecked, so accepts() must have been true. It turns
        // "$9C4" into "2500".
        return {QString::number(*parseProfileInteger(texts[0]))};
    }
    QString display(const CatalogueEntry& e, const QStringList& texts) const override {
        return withUnit(e, texts.value(0));
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {storedText(file, e)};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QStringLiteral("0")}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const NumberField& field) const override {
        return {QString::number(field.value())};
    }
    QVariant prepare(const CatalogueEntry&, const QStringList& texts, NumberField&) const override {
        // Not parsed: a text that is no number is still put in the field, where the player can see
        // it, and shows() tells that it does not fit.
        return texts[0];
    }
};

// A slider from 0 to 100; a stored value beyond its ends stands at the end,
// one that is not a number at the default.
class SliderCodec final : public TypedCodec<QSlider> {
public:
    QWidget* create(const CatalogueEntry&, QWidget* parent) const override {
        // The binding holds it as a plain QSlider, which is all the codec needs after creation.
        auto* slider = new RangeSlider(parent);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, sliderMaximum);
        slider->setSingleStep(4);
        slider->setPageStep(10);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setValue(0);
        return slider;
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        return {QString::number(std::clamp(e.defaultInt, 0, sliderMaximum))};
    }
    bool shows(const CatalogueEntry&, const QStringList& texts) const override {
        const std::optional<int> value = parseProfileInteger(texts[0]);
        // Stricter than accepts(): "150" is a number and can be set, but the slider cannot stand
        // there, so it counts as not shown.
        return value && *value >= 0 && *value <= sliderMaximum;
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList& texts) const override {
        if (parseProfileInteger(texts.value(0)))
            return QCoreApplication::translate("CatalogueCodecs", "beyond the slider's 0 to 100");
        return QCoreApplication::translate("CatalogueCodecs", "which is not a whole number");
    }
    bool accepts(const CatalogueEntry&, const QStringList& texts) const override {
        return parseProfileInteger(texts[0]).has_value();
    }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        // Clamps where prepare keeps: "150" set as a preset becomes "100" and "-5" becomes "0",
        // while the same texts from a load are preserved until the slider moves.
        return {QString::number(std::clamp(*parseProfileInteger(texts[0]), 0, sliderMaximum))};
    }
    QString display(const CatalogueEntry& e, const QStringList& texts) const override {
        return withUnit(e, texts.value(0));
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {storedText(file, e)};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QStringLiteral("0")}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QSlider& slider) const override {
        return {QString::number(slider.value())};
    }
    QVariant prepare(const CatalogueEntry& e, const QStringList& texts,
                     QSlider& slider) const override {
        const int value = parseProfileInteger(texts[0]).value_or(e.defaultInt);
        // The slider would clamp by itself, but the state has to be the position it ends at;
        // otherwise the kept texts of "150" would be filed under 150 and never match. With a
        // default of 80, "abc" stands at 80 and still saves as "abc".
        return std::clamp(value, slider.minimum(), slider.maximum());
    }
};

// A choice list saved as its position plus the entry's offset.
class IndexCodec final : public ChoiceCodec {
public:
    QStringList defaults(const CatalogueEntry& e) const override {
        const std::optional<int> position = positionOf(e, e.defaultInt);
        // A default that points at no item becomes an empty text, which leaves the list without a
        // selection.
        return {position ? QString::number(*position + e.offset) : QString()};
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList& texts) const override {
        if (parseProfileInteger(texts.value(0)))
            return QCoreApplication::translate("CatalogueCodecs", "for which the list has no item");
        return QCoreApplication::translate("CatalogueCodecs", "which is not a whole number");
    }
    bool accepts(const CatalogueEntry& e, const QStringList& texts) const override {
        return storedPosition(e, texts[0]).has_value();
    }
    QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const override {
        // Needs an accepted text. With offset 1, "$3" is position 2 and comes back as "3".
        return {QString::number(*storedPosition(e, texts[0]) + e.offset)};
    }
    QString display(const CatalogueEntry& e, const QStringList& texts) const override {
        const QString text = texts.value(0);
        const std::optional<int> position = storedPosition(e, text);
        if (position)
            return shownItems(e)[*position];
        // A number without an item, or a text that is no number, is displayed as stored.
        return text.isEmpty() ? none() : text;
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {storedText(file, e)};
    }

protected:
    int position(const CatalogueEntry& e, const QStringList& texts) const override {
        return storedPosition(e, texts[0]).value_or(-1);
    }
    QStringList savedItem(const CatalogueEntry& e, int item) const override {
        // The reverse of positionOf: position 2 with offset 1 is saved as "3".
        return {QString::number(item + e.offset)};
    }
};

// A choice list saved as its item's text.
class TextMatchCodec final : public ChoiceCodec {
public:
    QStringList defaults(const CatalogueEntry& e) const override {
        const int item = findItem(e.items, e.defaultText);
        // Returns the catalogue's spelling of the item, which may differ in letter case from the
        // default text.
        return {item < 0 ? QString() : e.items[item]};
    }
    bool accepts(const CatalogueEntry& e, const QStringList& texts) const override {
        return findItem(e.items, texts[0]) >= 0;
    }
    QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const override {
        // The item must exist, as accepts() ensures; a missing one would index at -1.
        return {e.items[findItem(e.items, texts[0])]};
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        return texts.value(0).isEmpty() ? none() : texts.value(0);
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {file.ReadString(e.section, e.key, e.defaultText)};
    }

protected:
    int position(const CatalogueEntry& e, const QStringList& texts) const override {
        // A match in another letter case selects the item, but the kept texts retain the file's
        // spelling until a different item is chosen.
        return findItem(e.items, texts[0]);
    }
    QStringList savedItem(const CatalogueEntry& e, int item) const override {
        // Taken from e.items and not from the label in the list, so the wording shown to the
        // player does not reach the file.
        return {e.items[item]};
    }
};

// A choice list of "widthxheight" items saved as two keys, width and height.
class ResolutionCodec final : public ChoiceCodec {
public:
    // Width first, then height, the same order as in each list of texts this codec takes or
    // returns.
    QStringList keys(const CatalogueEntry& e) const override { return {e.writeKey, e.key2}; }
    QStringList textsOf(const CatalogueEntry&, const QString& value) const override {
        return splitResolution(value);
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        // Two empty defaults are looked up as "x", which normally finds no item and leaves both
        // texts empty.
        const int item = findItem(e.items, e.defaultText + u'x' + e.defaultText2);
        if (item < 0)
            return {QString(), QString()};
        return splitResolution(e.items[item]);
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList&) const override {
        return QCoreApplication::translate("CatalogueCodecs",
                                           "which is not one of the list's resolutions");
    }
    bool accepts(const CatalogueEntry& e, const QStringList& texts) const override {
        return findItem(e.items, resolutionText(texts)) >= 0;
    }
    QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const override {
        // Joining, looking up and splitting again yields the catalogue's own spelling: "1024" and
        // "768" find "1024x768" and come back as two texts.
        return splitResolution(e.items[findItem(e.items, resolutionText(texts))]);
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        // Without the test for two empty texts, an unset resolution would be displayed as a bare
        // "x".
        return bothEmpty(texts) ? none() : resolutionText(texts);
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {file.ReadString(e.section, e.key, e.defaultText),
                file.ReadString(e.section, e.key2, e.defaultText2)};
    }

protected:
    int position(const CatalogueEntry& e, const QStringList& texts) const override {
        return findItem(e.items, resolutionText(texts));
    }
    QString ownText(const QStringList& texts) const override { return resolutionText(texts); }
    QStringList savedItem(const CatalogueEntry& e, int item) const override {
        return splitResolution(e.items[item]);
    }
};

// A text field saved as typed.
class TextCodec final : public TypedCodec<QLineEdit> {
    // What the field shows of a longer text, which it keeps whole.
    static constexpr qsizetype fieldLength = 32767;

public:
    QWidget* create(const CatalogueEntry&, QWidget* parent) const override {
        auto* field = new QLineEdit(parent);
        field->setMaxLength(int(fieldLength));
        return field;
    }
    QStringList defaults(const CatalogueEntry& e) const override { return {e.defaultText}; }
    bool shows(const CatalogueEntry&, const QStringList& texts) const override {
        return texts[0].size() <= fieldLength;
    }
    QString notShownBecause(const CatalogueEntry&, const QStringList&) const override {
        return QCoreApplication::translate("CatalogueCodecs", "longer than the field shows");
    }
    bool accepts(const CatalogueEntry&, const QStringList&) const override { return true; }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        // Setting a longer text drops its end for good, unlike a load, where prepare shortens only
        // what is shown.
        return {texts[0].left(fieldLength)};
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        return texts.value(0).isEmpty() ? empty() : texts.value(0);
    }
    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {file.ReadString(e.section, e.key, e.defaultText)};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QString()}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QLineEdit& field) const override {
        return {field.text()};
    }
    QVariant prepare(const CatalogueEntry&, const QStringList& texts, QLineEdit&) const override {
        // Cut here to the field's maximum length so that the state equals the text the field will
        // report. A text of 40000 characters then shows its first 32767 and is saved whole while
        // the field is unchanged.
        return texts[0].left(fieldLength);
    }
};

} // namespace

void RuleCodec::load(ProfileFile& file, const CatalogueEntry& e, const Handle& h) const {
    // Reading is a step of its own so that the binding can read an entry whose control does not
    // exist yet.
    apply(e, read(file, e), h);
}

QStringList RuleCodec::keys(const CatalogueEntry& e) const {
    // These are the write keys, while the read methods look under e.key; the two are separate
    // fields of the entry.
    return {e.writeKey};
}

QStringList RuleCodec::textsOf(const CatalogueEntry&, const QString& value) const {
    // Splits one value into a text for each key. A single key takes it whole; the resolution codec
    // overrides this to get two.
    return {value};
}

// The codecs are built on the first call and last until the program ends, so the returned
// reference can be kept. A new rule needs an object here and a row in the table, whose size is
// written out.
const RuleCodec& codecOf(Rule rule) {
    static const FlagCodec flag;
    static const NumberCodec number;
    static const SliderCodec slider;
    static const IndexCodec index;
    static const TextMatchCodec textMatch;
    static const ResolutionCodec resolution;
    static const TextCodec text;
    static const std::array<std::pair<Rule, const RuleCodec*>, 7> codecs{{
        {Rule::Flag, &flag},
        {Rule::Number, &number},
        {Rule::Slider, &slider},
        {Rule::Index, &index},
        {Rule::TextMatch, &textMatch},
        {Rule::Resolution, &resolution},
        {Rule::Text, &text},
    }};
    for (const auto& [codecRule, codec] : codecs) {
        if (codecRule == rule)
            return *codec;
    }
    // Reached when the table has no row for the rule, so a forgotten rule fails here instead of
    // being treated as another one.
    throw AppError(QStringLiteral("No codec for rule %1").arg(int(rule)));
}
