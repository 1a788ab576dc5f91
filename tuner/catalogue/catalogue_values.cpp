// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_values.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_codecs.h"
#include "catalogue/options_catalogue.h"

#include <QCoreApplication>

QStringList writtenKeys(const CatalogueEntry& e) {
    return codecOf(e.rule).keys(e);
}

// This reads the control through the rule's handle directly, not through the form's
// CatalogueBinding, which SaveView::shown asks.
QStringList savedTexts(const CatalogueEntry& e, const QWidget& control) {
    const RuleCodec& codec = codecOf(e.rule);
    // A handle only reads the control here, but Qt's guarded pointer takes it writable.
    return codec.saved(e, codec.handle(e, const_cast<QWidget&>(control)));
}

QStringList defaultTexts(const CatalogueEntry& e) {
    return codecOf(e.rule).defaults(e);
}

QStringList valueTexts(const CatalogueEntry& e, const QString& value) {
    return codecOf(e.rule).textsOf(e, value);
}

bool acceptsTexts(const CatalogueEntry& e, const QStringList& texts) {
    const RuleCodec& codec = codecOf(e.rule);
    // The count is checked first, so the codec judges only a list with one text per key: a
    // resolution needs two.
    return texts.size() == codec.keys(e).size() && codec.accepts(e, texts);
}

void applyTexts(const CatalogueEntry& e, const QStringList& texts, QWidget& control) {
    if (!acceptsTexts(e, texts))
        return;
    const RuleCodec& codec = codecOf(e.rule);
    // The control gets the normalised spelling, so "$1F" reaches it as "31".
    codec.apply(e, codec.normalised(e, texts), codec.handle(e, control));
}

QStringList normalisedTexts(const CatalogueEntry& e, const QStringList& texts) {
    if (!acceptsTexts(e, texts))
        return texts;
    return codecOf(e.rule).normalised(e, texts);
}

bool holdsOwnValue(const CatalogueEntry& e, const QStringList& texts) {
    const RuleCodec& codec = codecOf(e.rule);
    // A list of the wrong length is not a value of its own; acceptsTexts refuses it as well.
    return texts.size() == codec.keys(e).size() && !codec.shows(e, texts);
}

QString ownValueNote(const CatalogueEntry& e, const QStringList& texts) {
    constexpr qsizetype longest = 40;
    QString value = valueDisplay(e, texts);
    // Thirty-nine characters and the ellipsis make exactly the longest length, 40.
    if (value.size() > longest)
        value = value.left(longest - 1) + u'\u2026';
    // Both texts go in with one arg call, so a "%2" inside the stored value is not taken for a
    // placeholder.
    return QCoreApplication::translate("CatalogueValues",
                                       "options.ini holds %1, %2; a save keeps it unless you "
                                       "change this option.")
        .arg(value, codecOf(e.rule).notShownBecause(e, texts));
}

QStringList comparableTexts(const CatalogueEntry& e, const QStringList& texts) {
    // The own value is tested before normalising, so a text the control cannot show is compared as
    // it stands and not as the value it might be turned into.
    if (holdsOwnValue(e, texts) || !acceptsTexts(e, texts))
        return texts;
    return codecOf(e.rule).normalised(e, texts);
}

bool differsFromDefault(const CatalogueEntry& e, const QStringList& texts) {
    // The defaults are compared as the codec gives them, so a codec must return them already in
    // the spelling its normalised() produces.
    return comparableTexts(e, texts) != defaultTexts(e);
}

QString entryLabel(const CatalogueEntry& e) {
    // "Rasterizer : " is trimmed to "Rasterizer :", loses the colon, and needs the second trim for
    // the space that stood before it.
    QString label = shownCaption(e).trimmed();
    if (label.endsWith(u':'))
        label.chop(1);
    return label.trimmed();
}

QString valueDisplay(const CatalogueEntry& e, const QStringList& texts) {
    return codecOf(e.rule).display(e, texts);
}

SaveView::SaveView(QWidget& form)
    : form_(form) {}

CatalogueBinding& SaveView::bound() const {
    // The binding is looked up at first use and the pointer kept, so a view can be built before
    // the form is bound. The form and its binding must outlive the view.
    if (!binding_)
        binding_ = &CatalogueBinding::of(form_);
    return *binding_;
}

QWidget& SaveView::control(int index) const {
    return bound().widget(optionsCatalogue().at(size_t(index)));
}

QStringList SaveView::texts(int index) const {
    // A position outside the catalogue makes at() throw; a negative one turns into a huge size_t
    // and throws too.
    const CatalogueEntry& e = optionsCatalogue().at(size_t(index));
    return e.saved ? shown(index) : QStringList();
}

QStringList SaveView::shown(int index) const {
    return bound().texts(optionsCatalogue().at(size_t(index)));
}

void SaveView::apply(int index, const QStringList& texts) const {
    const CatalogueEntry& e = optionsCatalogue().at(size_t(index));
    if (acceptsTexts(e, texts))
        bound().set(e, texts);
}

void SaveView::restore(int index, const QStringList& texts) const {
    const CatalogueEntry& e = optionsCatalogue().at(size_t(index));
    // Only the count is checked here, unlike in apply: texts the rule refuses must get through, so
    // that the entry can hold them as its own value.
    if (texts.size() == writtenKeys(e).size())
        bound().restore(e, texts);
}

void SaveView::follow(int index, QObject* context, const std::function<void()>& changed) const {
    const CatalogueEntry& e = optionsCatalogue().at(size_t(index));
    codecOf(e.rule).follow(e, bound().handle(e), context, changed);
}

bool SaveView::isMade(int index) const {
    return bound().isBound(optionsCatalogue().at(size_t(index)));
}

void SaveView::whenMade(QObject* context, const std::function<void(int)>& made) const {
    // Controls made before this call have already had their signal, so the loop reports them; the
    // connection covers the later ones.
    for (int i = 0; i < int(optionsCatalogue().size()); ++i) {
        if (isMade(i))
            made(i);
    }
    QObject::connect(&bound(), &CatalogueBinding::bound, context, made);
}

std::vector<QStringList> SaveView::all() const {
    std::vector<QStringList> values;
    const int count = int(optionsCatalogue().size());
    values.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        values.push_back(texts(i));
    return values;
}

void SaveView::rememberBaseline(std::vector<QStringList> texts) {
    baseline_ = std::move(texts);
}

void SaveView::rememberBaseline() {
    baseline_ = all();
}

bool SaveView::differsFromBaseline() const {
    // The lists are compared position by position. Before a baseline is remembered it is empty, so
    // the view counts as changed.
    return all() != baseline_;
}
