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
#include <QLineEdit>

namespace {

// Translates option values between the options file, the controls and a common form, a list of
// texts as a save would write them. A load runs read and then applyTo, and savedFrom turns the
// control back into texts; TypedCodec unwraps the handle in between and lets held throw if the
// control has gone. For an entry without a control, read, normalised and blank give the texts
// directly, so they must agree with what savedFrom would return after applyTo. The codecs keep no
// state, and codecOf hands out one shared instance per rule.
constexpr int sliderMaximum = 100;

// Used only in display texts for a list with nothing chosen, not in the texts to be saved.
const QString none = QStringLiteral("(none)");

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
    // With offset 1 and three items, stored 1 to 3 give positions 0 to 2; stored 0 gives -1 and 4
    // gives 3, which are both refused. Past this check the narrowing to int loses nothing.
    if (position < 0 || position >= e.items.size())
        return std::nullopt;
    return int(position);
}

// Empty both for text that is no integer and for a number outside the list.
std::optional<int> storedPosition(const CatalogueEntry& e, const QString& text) {
    const std::optional<int> stored = parseProfileInteger(text);
    return stored ? positionOf(e, *stored) : std::nullopt;
}

QString resolutionText(const QStringList& texts) {
    // value() gives an empty string for a missing text, so a short list does no harm. "1024" and
    // "768" make "1024x768"; two empty texts make "x".
    return texts.value(0) + u'x' + texts.value(1);
}

// A resolution item split as a save splits it: at its first "x".
QStringList splitResolution(const QString& item) {
    const qsizetype x = item.indexOf(u'x');
    // Without an "x" the whole item becomes the width. resolutionText would then add an "x" and no
    // longer match the item, so list items need one to survive the round trip.
    if (x < 0)
        return {item, QString()};
    return {item.left(x), item.mid(x + 1)};
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString withUnit(const CatalogueEntry& e, const QString& value) {
    return e.unit.isEmpty() ? value : value + u' ' + e.unit;
}

int readInteger(ProfileFile& file, const CatalogueEntry& e) {
    return file.ReadInteger(e.section, e.key, e.defaultInt);
}

QComboBox* makeChoiceList(const CatalogueEntry& e, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    // Wide enough for its longest item, whichever is chosen.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->addItems(e.items);
    // Adding items to an empty QComboBox selects the first, so the choice is cleared after
    // addItems; a new list then agrees with blank().
    list->setCurrentIndex(-1);
    return list;
}

// The part every codec of one control type shares: the handle unwrapped to
// the control, and the control's change signal.
template <typename Control> class TypedCodec : public RuleCodec {
public:
    Handle handle(const CatalogueEntry& e, QWidget& control) const final {
        return CatalogueBinding::handleOf<Control>(e, control);
    }
    QStringList saved(const CatalogueEntry& e, const Handle& h) const final {
        return savedFrom(e, CatalogueBinding::held<Control>(h, e));
    }
    void apply(const CatalogueEntry& e, const QStringList& texts, const Handle& h) const final {
        applyTo(e, texts, CatalogueBinding::held<Control>(h, e));
    }
    // Only declared here because each control type has its own change signal. A new control type
    // needs a specialisation below, ahead of the codecs that derive from it. The connection ends
    // when context or the control is destroyed.
    void follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                const std::function<void()>& changed) const final;

protected:
    virtual QStringList savedFrom(const CatalogueEntry& e, const Control& control) const = 0;
    virtual void applyTo(const CatalogueEntry& e, const QStringList& texts,
                         Control& control) const = 0;
};

template <>
void TypedCodec<QCheckBox>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                   const std::function<void()>& changed) const {
    // toggled fires for changes made by code as well as by clicks, so a load that flips the box
    // also calls changed.
    QObject::connect(&CatalogueBinding::held<QCheckBox>(h, e), &QCheckBox::toggled, context,
                     changed);
}

template <>
void TypedCodec<NumberField>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                     const std::function<void()>& changed) const {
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
    // The signal's index argument is dropped, since changed takes none; a callback that needs the
    // value has to read it back.
    QObject::connect(&CatalogueBinding::held<QComboBox>(h, e), &QComboBox::currentIndexChanged,
                     context, changed);
}

template <>
void TypedCodec<QLineEdit>::follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                                   const std::function<void()>& changed) const {
    // textChanged, unlike textEdited, also reports text set by code, such as a load.
    QObject::connect(&CatalogueBinding::held<QLineEdit>(h, e), &QLineEdit::textChanged, context,
                     changed);
}

// A check box saved as 1 or 0.
class FlagCodec final : public TypedCodec<QCheckBox> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        return new QCheckBox(e.caption, parent);
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        // Only 1 means on: a default of 2 gives "0".
        return {flagText(e.defaultInt == 1)};
    }
    bool accepts(const CatalogueEntry&, const QStringList& texts) const override {
        // Unreadable text leaves value empty, which equals neither 0 nor 1, so it is refused along
        // with numbers such as 2. At least one text must be given.
        const std::optional<int> value = parseProfileInteger(texts[0]);
        return value == 0 || value == 1;
    }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        // Treats everything but 1 as off, exactly as applyTo does, so a held flag and a bound one
        // give the same text.
        return {flagText(parseProfileInteger(texts[0]) == 1)};
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        // value(0) makes an empty list show as "off" instead of reading past its end.
        return parseProfileInteger(texts.value(0)) == 1 ? QStringLiteral("on")
                                                        : QStringLiteral("off");
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {flagText(readInteger(file, e) == 1)};
    }
    QStringList blank(const CatalogueEntry&) const override { return {flagText(false)}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QCheckBox& box) const override {
        return {flagText(box.isChecked())};
    }
    void applyTo(const CatalogueEntry&, const QStringList& texts, QCheckBox& box) const override {
        box.setChecked(parseProfileInteger(texts[0]) == 1);
    }
};

// A number field saved as its whole number.
class NumberCodec final : public TypedCodec<NumberField> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        auto* field = new NumberField(parent);
        field->setSingleStep(e.step);
        // Starts the field at the value blank() reports.
        field->setValue(0);
        return field;
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        return {QString::number(e.defaultInt)};
    }
    bool accepts(const CatalogueEntry&, const QStringList& texts) const override {
        // No range is checked: whatever parses as an integer is accepted.
        return parseProfileInteger(texts[0]).has_value();
    }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        // The parsed number is dereferenced unchecked, so texts must have passed accepts first.
        // Printing it again gives the same form as savedFrom.
        return {QString::number(*parseProfileInteger(texts[0]))};
    }
    QString display(const CatalogueEntry& e, const QStringList& texts) const override {
        return withUnit(e, texts.value(0));
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {QString::number(readInteger(file, e))};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QStringLiteral("0")}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const NumberField& field) const override {
        return {QString::number(field.value())};
    }
    void applyTo(const CatalogueEntry&, const QStringList& texts,
                 NumberField& field) const override {
        // Needs text that parses as an integer; the texts from read, defaults and blank do.
        field.setValue(*parseProfileInteger(texts[0]));
    }
};

// A slider from 0 to 100; a stored value beyond its ends stands at the end.
class SliderCodec final : public TypedCodec<QSlider> {
public:
    QWidget* create(const CatalogueEntry&, QWidget* parent) const override {
        auto* slider = new RangeSlider(parent);
        slider->setOrientation(Qt::Horizontal);
        // blank, read and normalised assume this same range, so a change here must go through
        // sliderMaximum.
        slider->setRange(0, sliderMaximum);
        slider->setSingleStep(4);
        slider->setPageStep(10);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setValue(0);
        return slider;
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        // A default of 120 gives "100", the most the slider can save.
        return {QString::number(std::clamp(e.defaultInt, 0, sliderMaximum))};
    }
    bool accepts(const CatalogueEntry&, const QStringList& texts) const override {
        // Numbers beyond the slider's ends are accepted too; normalised and applyTo bring them
        // into range.
        return parseProfileInteger(texts[0]).has_value();
    }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        // "130" becomes "100" and "-5" becomes "0". Text that is no integer must be refused by
        // accepts beforehand, as the result is dereferenced.
        return {QString::number(std::clamp(*parseProfileInteger(texts[0]), 0, sliderMaximum))};
    }
    QString display(const CatalogueEntry& e, const QStringList& texts) const override {
        return withUnit(e, texts.value(0));
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        // Clamped here already, so a value still waiting for its slider reads the same as one that
        // has passed through it.
        return {QString::number(std::clamp(readInteger(file, e), 0, sliderMaximum))};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QStringLiteral("0")}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QSlider& slider) const override {
        return {QString::number(slider.value())};
    }
    void applyTo(const CatalogueEntry&, const QStringList& texts, QSlider& slider) const override {
        // Uses the slider's own ends; they match the held texts as long as the form's slider runs
        // from 0 to sliderMaximum.
        slider.setValue(
            std::clamp(*parseProfileInteger(texts[0]), slider.minimum(), slider.maximum()));
    }
};

// A choice list saved as its position plus the entry's offset.
class IndexCodec final : public TypedCodec<QComboBox> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        return makeChoiceList(e, parent);
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        // A default outside the list becomes position -1. With offset 1 and three items, default 2
        // gives "2", while default 9 gives "0", the text for nothing chosen.
        return {QString::number(positionOf(e, e.defaultInt).value_or(-1) + e.offset)};
    }
    bool accepts(const CatalogueEntry& e, const QStringList& texts) const override {
        // Refuses the text for nothing chosen, since offset - 1 maps to position -1. Such a value
        // can still come from read or blank and reach the list through applyTo.
        return storedPosition(e, texts[0]).has_value();
    }
    QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const override {
        // Dereferences the position, so only texts that accepts allows may come here.
        return {QString::number(*storedPosition(e, texts[0]) + e.offset)};
    }
    QString display(const CatalogueEntry& e, const QStringList& texts) const override {
        const std::optional<int> position = storedPosition(e, texts.value(0));
        return position ? e.items[*position] : none;
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        // A stored 7 for three items with offset 0 turns into "-1", just what a list without a
        // choice saves.
        return {QString::number(positionOf(e, readInteger(file, e)).value_or(-1) + e.offset)};
    }
    // Nothing chosen.
    QStringList blank(const CatalogueEntry& e) const override {
        // Equals savedFrom at index -1: with offset 1 both give "0".
        return {QString::number(e.offset - 1)};
    }

protected:
    QStringList savedFrom(const CatalogueEntry& e, const QComboBox& list) const override {
        // The third item has index 2, so with offset 1 it is saved as "3".
        return {QString::number(list.currentIndex() + e.offset)};
    }
    void applyTo(const CatalogueEntry& e, const QStringList& texts,
                 QComboBox& list) const override {
        // Unlike normalised, this takes texts that name no position and clears the choice for
        // them.
        list.setCurrentIndex(storedPosition(e, texts[0]).value_or(-1));
    }
};

// A choice list saved as its item's text.
class TextMatchCodec final : public TypedCodec<QComboBox> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        return makeChoiceList(e, parent);
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        const int item = findItem(e.items, e.defaultText);
        // A default that is not among the items counts as nothing chosen, written as an empty
        // text.
        return {item < 0 ? QString() : e.items[item]};
    }
    bool accepts(const CatalogueEntry& e, const QStringList& texts) const override {
        return findItem(e.items, texts[0]) >= 0;
    }
    QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const override {
        // Returns the list's own spelling, as savedFrom would: "HIGH" becomes "High" if that is
        // the item. The text must match an item, because -1 is no valid position.
        return {e.items[findItem(e.items, texts[0])]};
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        return texts.value(0).isEmpty() ? none : texts.value(0);
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        const int item = findItem(e.items, file.ReadString(e.section, e.key, e.defaultText));
        // An unknown stored text is not kept: it becomes empty, as if nothing were chosen.
        return {item < 0 ? QString() : e.items[item]};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QString()}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QComboBox& list) const override {
        return {list.currentIndex() < 0 ? QString() : list.currentText()};
    }
    void applyTo(const CatalogueEntry& e, const QStringList& texts,
                 QComboBox& list) const override {
        // Text that matches no item gives -1, which leaves the list without a choice.
        list.setCurrentIndex(findItem(e.items, texts[0]));
    }
};

// A choice list of "widthxheight" items saved as two keys, width and height.
class ResolutionCodec final : public TypedCodec<QComboBox> {
public:
    QWidget* create(const CatalogueEntry& e, QWidget* parent) const override {
        return makeChoiceList(e, parent);
    }
    // The keys stand in the order of the texts, width and then height. The width is written under
    // writeKey but read from key, while the height uses key2 both ways.
    QStringList keys(const CatalogueEntry& e) const override { return {e.writeKey, e.key2}; }
    // Gives one text for each of the two keys, so a single "1024x768" becomes "1024" and "768".
    QStringList textsOf(const CatalogueEntry&, const QString& value) const override {
        return splitResolution(value);
    }
    QStringList defaults(const CatalogueEntry& e) const override {
        const int item = findItem(e.items, e.defaultText + u'x' + e.defaultText2);
        // Two empty texts, not one, keep the list as long as keys().
        if (item < 0)
            return {QString(), QString()};
        return splitResolution(e.items[item]);
    }
    bool accepts(const CatalogueEntry& e, const QStringList& texts) const override {
        // Width and height must match one item together; it is not enough that each occurs in some
        // item.
        return findItem(e.items, resolutionText(texts)) >= 0;
    }
    QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const override {
        // Splits the matching item rather than the given texts, so letter case follows the list.
        // Call it only for texts that accepts allows.
        return splitResolution(e.items[findItem(e.items, resolutionText(texts))]);
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        return texts.value(0).isEmpty() && texts.value(1).isEmpty() ? none : resolutionText(texts);
    }

    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        const QString width = file.ReadString(e.section, e.key, e.defaultText);
        const QString height = file.ReadString(e.section, e.key2, e.defaultText2);
        const int item = findItem(e.items, width + u'x' + height);
        // If the file's pair is not offered, both texts are dropped, even where the width alone
        // would fit an item.
        if (item < 0)
            return {QString(), QString()};
        return splitResolution(e.items[item]);
    }
    QStringList blank(const CatalogueEntry&) const override { return {QString(), QString()}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QComboBox& list) const override {
        if (list.currentIndex() < 0)
            return {QString(), QString()};
        return splitResolution(list.currentText());
    }
    void applyTo(const CatalogueEntry& e, const QStringList& texts,
                 QComboBox& list) const override {
        // The two empty texts of nothing chosen join to "x", which matches no "widthxheight" item
        // and so clears the list.
        list.setCurrentIndex(findItem(e.items, resolutionText(texts)));
    }
};

// A text field saved as typed.
class TextCodec final : public TypedCodec<QLineEdit> {
    // What the field keeps of a longer text, so a value not yet in a field
    // is the one it will hold.
    static constexpr qsizetype fieldLength = 32767;
    // Cuts a held text just as the field's maximum length would; a shorter text is returned whole.
    static QString held(const QString& text) { return text.left(fieldLength); }

public:
    QWidget* create(const CatalogueEntry&, QWidget* parent) const override {
        auto* field = new QLineEdit(parent);
        // Must stay equal to the cut in held(), or a long text would change when its field is
        // made.
        field->setMaxLength(int(fieldLength));
        return field;
    }
    QStringList defaults(const CatalogueEntry& e) const override { return {e.defaultText}; }
    // Content is never refused, but normalised and applyTo still read texts[0], so the list may
    // not be empty.
    bool accepts(const CatalogueEntry&, const QStringList&) const override { return true; }
    QStringList normalised(const CatalogueEntry&, const QStringList& texts) const override {
        return {held(texts[0])};
    }
    QString display(const CatalogueEntry&, const QStringList& texts) const override {
        // "(empty)" is for display only; the saved text stays empty.
        return texts.value(0).isEmpty() ? QStringLiteral("(empty)") : texts.value(0);
    }
    QStringList read(ProfileFile& file, const CatalogueEntry& e) const override {
        return {held(file.ReadString(e.section, e.key, e.defaultText))};
    }
    QStringList blank(const CatalogueEntry&) const override { return {QString()}; }

protected:
    QStringList savedFrom(const CatalogueEntry&, const QLineEdit& field) const override {
        return {field.text()};
    }
    void applyTo(const CatalogueEntry&, const QStringList& texts, QLineEdit& field) const override {
        // No call to held() here: QLineEdit cuts the text to its maximum length itself.
        field.setText(texts[0]);
    }
};

} // namespace

// Goes through the same read that serves entries without a control, so a file gives the same value
// whether or not the control exists. The texts are not checked with accepts: read may return the
// text for nothing chosen, which apply has to handle.
void RuleCodec::load(ProfileFile& file, const CatalogueEntry& e, const Handle& h) const {
    apply(e, read(file, e), h);
}

// One key suits the rules that save a single text; a codec with more must override this and
// textsOf together so that their lists keep the same length and order.
QStringList RuleCodec::keys(const CatalogueEntry& e) const {
    return {e.writeKey};
}

QStringList RuleCodec::textsOf(const CatalogueEntry&, const QString& value) const {
    return {value};
}

// The instances are function statics, made on the first call and kept until the program ends, so
// callers may keep the reference.
const RuleCodec& codecOf(Rule rule) {
    static const FlagCodec flag;
    static const NumberCodec number;
    static const SliderCodec slider;
    static const IndexCodec index;
    static const TextMatchCodec textMatch;
    static const ResolutionCodec resolution;
    static const TextCodec text;
    // A new rule needs an instance, a row and a larger count. A count above the number of rows
    // would leave a slot with a null codec, which the loop could return.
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
    // Reached only by a rule without a row, so a forgotten codec shows up at its first use.
    throw AppError(QStringLiteral("No codec for rule %1").arg(int(rule)));
}
