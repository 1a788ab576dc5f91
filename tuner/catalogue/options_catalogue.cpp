// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/options_catalogue.h"

#include "profile/app_error.h"

// The table itself. Captions, items and keys are the game's and the window's
// own texts, typos included: the game reads exactly these keys.

CatalogueEntry& CatalogueEntry::writtenAs(const QString& sectionName, const QString& keyName) {
    writeSection = sectionName;
    writeKey = keyName;
    return *this;
}

CatalogueEntry& CatalogueEntry::notSaved() {
    saved = false;
    return *this;
}

CatalogueEntry& CatalogueEntry::readingWrittenKeyFirst() {
    readsWrittenKeyFirst = true;
    return *this;
}

CatalogueEntry& CatalogueEntry::on(OptionTab tabShown, const char* groupCaption) {
    tab = tabShown;
    group = QString::fromLatin1(groupCaption);
    return *this;
}

CatalogueEntry& CatalogueEntry::withCaptionAbove() {
    captionAbove = true;
    return *this;
}

CatalogueEntry& CatalogueEntry::onItsOwnRow() {
    ownRow = true;
    return *this;
}

namespace {

CatalogueEntry entry(const char* control, ControlKind kind, Rule rule, const char* caption,
                     const char* section, const char* key) {
    CatalogueEntry e;
    e.control = QString::fromLatin1(control);
    e.kind = kind;
    e.rule = rule;
    e.caption = QString::fromLatin1(caption);
    e.section = QString::fromLatin1(section);
    e.key = QString::fromLatin1(key);
    e.writeSection = e.section;
    e.writeKey = e.key;
    return e;
}

CatalogueEntry flag(const char* control, const char* caption, const char* section, const char* key,
                    int defaultValue) {
    CatalogueEntry e = entry(control, ControlKind::Check, Rule::Flag, caption, section, key);
    e.defaultInt = defaultValue;
    return e;
}

CatalogueEntry number(const char* control, const char* caption, const char* section,
                      const char* key, int defaultValue, int step = 1, const char* unit = "") {
    CatalogueEntry e = entry(control, ControlKind::Number, Rule::Number, caption, section, key);
    e.defaultInt = defaultValue;
    e.step = step;
    e.unit = QString::fromLatin1(unit);
    return e;
}

CatalogueEntry slider(const char* control, const char* caption, const char* section,
                      const char* key, int defaultValue) {
    CatalogueEntry e = entry(control, ControlKind::Slider, Rule::Slider, caption, section, key);
    e.defaultInt = defaultValue;
    return e;
}

CatalogueEntry index(const char* control, const char* caption, const char* section, const char* key,
                     int defaultValue, const QStringList& items, int offset = 0) {
    CatalogueEntry e = entry(control, ControlKind::Choice, Rule::Index, caption, section, key);
    e.defaultInt = defaultValue;
    e.items = items;
    e.offset = offset;
    return e;
}

CatalogueEntry textMatch(const char* control, const char* caption, const char* section,
                         const char* key, const char* defaultValue, const QStringList& items) {
    CatalogueEntry e = entry(control, ControlKind::Choice, Rule::TextMatch, caption, section, key);
    e.defaultText = QString::fromLatin1(defaultValue);
    e.items = items;
    return e;
}

CatalogueEntry resolution(const char* control, const char* caption, const char* section,
                          const char* widthKey, const char* heightKey, const char* widthDefault,
                          const char* heightDefault, const QStringList& items) {
    CatalogueEntry e =
        entry(control, ControlKind::Choice, Rule::Resolution, caption, section, widthKey);
    e.key2 = QString::fromLatin1(heightKey);
    e.defaultText = QString::fromLatin1(widthDefault);
    e.defaultText2 = QString::fromLatin1(heightDefault);
    e.items = items;
    return e;
}

CatalogueEntry text(const char* control, const char* caption, const char* section, const char* key,
                    const char* defaultValue) {
    CatalogueEntry e = entry(control, ControlKind::Text, Rule::Text, caption, section, key);
    e.defaultText = QString::fromLatin1(defaultValue);
    return e;
}

const QStringList rasterizers{"DirectX 7 (recommended)", "Glide (for 3dfx cards)", "DirectX 6"};
const QStringList resolutions{"640x480",  "800x600",  "1024x768",
                              "1152x864", "1280x960", "1280x1024"};
const QStringList depths{"16", "32"};
const QStringList mipMapLevels{"Off", "Highest detail level", "Medium detal level",
                               "Low detail level"};
const QStringList poofLevels{
    "0 - none, best quality", "1 - non-critical calculated but transformed",
    "2 - non-critical not calculated nor transformed", "3 - non-critical cease incepting children"};
const QStringList lightQualities{"Poor", "Low", "Regular", "Highest"};
const QStringList speakers{"1 - Headphones", "2 - Mono", "3 - Quad", "4 - Stereo",
                           "5 - Surround (slows down a lot)"};

std::vector<CatalogueEntry> buildCatalogue() {
    const char* perf = "Performance";
    return {
        index("cmbRasterizer", "Rasterizer : ", "Game", "Game Rasterizer", 2, rasterizers, 2)
            .on(OptionTab::VideoGeneral, " Renderer "),
        resolution("cmbResolution", "Resolution : ", "Game", "GameScreenWidth", "GameScreenHeight",
                   "640", "480", resolutions)
            .on(OptionTab::VideoGeneral, " Renderer "),
        textMatch("cmbDepth", "Depth : ", "Game", "GameScreenDepth", "16", depths)
            .on(OptionTab::VideoGeneral, " Renderer "),
        index("cmbMipMapping", "Mip-mapping level :", "Game", "GameMipMapLevel", 2, mipMapLevels)
            .on(OptionTab::VideoGeneral, " Renderer "),
        flag("chkUse16bit", "Use 16 bit textures (recommended)", perf, "Use16BitTextures", 1)
            .on(OptionTab::VideoGeneral, " Textures "),
        flag("chkCompressed", "Use compressed textures (for S3 cards)", perf,
             "UseCompressedTextures", 0)
            .notSaved()
            .on(OptionTab::VideoGeneral, " Textures "),
        flag("chkHiresSky", "High-res sky (slows down game)", perf, "HiresSky", 0)
            .writtenAs(perf, "HiResSky")
            .on(OptionTab::VideoGeneral, " Textures "),
        number("speMiddle", "Object clipping distance (middle) :", perf,
               "MiddleClippingPlaneDistance", 2500, 50)
            .on(OptionTab::VideoEngine, " Clipping planes "),
        number("speFar", "Terrain clipping distance (far) :", perf, "FarClippingPlaneDistance",
               3500, 50)
            .on(OptionTab::VideoEngine, " Clipping planes "),
        number("speDungeon", "Dungeon clipping distance :", perf, "DungeonClippingPlaneDistance",
               3500, 50)
            .on(OptionTab::VideoEngine, " Clipping planes "),
        flag("chkParticleFlames", "Particle flames", perf, "PoofFlames", 1)
            .on(OptionTab::VideoEngine, " Poof "),
        index("cmbPoofOptimization", "Poof particles optimization level : ", perf,
              "PoofOptimization", 0, poofLevels)
            .writtenAs(perf, "PoofOptimize")
            .readingWrittenKeyFirst()
            .on(OptionTab::VideoEngine, " Poof ")
            .withCaptionAbove(),
        number("speCullingRadius", "Object size :", perf, "MaxObjCullSize", 10)
            .on(OptionTab::VideoEngine, " Culling "),
        number("speCullDistance", "Distance :", perf, "CullStartDist", 10)
            .on(OptionTab::VideoEngine, " Culling "),
        index("cmbLightQuality", "Light quality : ", "Lighting", "Lightquality", 2, lightQualities)
            .writtenAs("Lighting", "LightQuality")
            .on(OptionTab::VideoLighting),
        number("speMaxLightNumber", "Maximum number of lights :", "Lighting", "MaxCount", 100)
            .on(OptionTab::VideoLighting),
        number("speSkipFrames", "Skip frames before update :", "Lighting", "SkipFrames", 2)
            .on(OptionTab::VideoLighting),
        number("speLightMov", "Light movement before update :", "Lighting", "MoveDelta", 10)
            .on(OptionTab::VideoLighting),
        flag("chkFlickeringLights", "Allow flickering lights", "Lighting", "Flicker", 1)
            .on(OptionTab::VideoLighting),
        number("speFlickeringDistance", "Max distance flickering effect :", "Lighting",
               "FlickerRange", 500)
            .on(OptionTab::VideoLighting),
        flag("chkWaterShading", "Water shading", "Lighting", "WaterShading", 1)
            .on(OptionTab::VideoLighting),
        flag("chkTreesShadow", "Trees shadows", "Lighting", "TreeShadows", 1)
            .on(OptionTab::VideoLighting),
        number("speDPframes", "Unused surfaces stay in memory for ", perf, "DeadPoolLifeTime", 70,
               1, "frames")
            .on(OptionTab::VideoCaches, " Surfaces cache (D3D dead pool) "),
        number("speDPSize", "Surfaces pool size : ", perf, "DeadPoolSize", 70)
            .on(OptionTab::VideoCaches, " Surfaces cache (D3D dead pool) "),
        number("speMeshframes", "Unused meshes stay in memory for ", perf, "MeshCacheDeadTime", 15,
               1, "frames")
            .on(OptionTab::VideoCaches, " Mesh cache "),
        number("speMaxMeshes", "Max amount of meshes per frame : ", perf, "MaxInstancesPerFrame", 2)
            .on(OptionTab::VideoCaches, " Mesh cache "),
        number("speMeshesRead", "Max amount of meshes read from HD per frame : ", perf,
               "MaxMeshesPerFrame", 15)
            .on(OptionTab::VideoCaches, " Mesh cache "),
        number("speMeshCache", "Meshes cache size (bytes) : ", perf, "MeshCacheMemorySize", 15,
               1024)
            .on(OptionTab::VideoCaches, " Mesh cache "),
        number("speWindowRange", "Windows view range : ", perf, "MaximumPortalRange", 700)
            .on(OptionTab::VideoOther),
        number("speCameraZoom", "Camera focal length : ", perf, "CameraZoom", 600)
            .on(OptionTab::VideoOther, " Camera options "),
        number("speCameraDist", "Camera distance from Avatar : ", perf, "CameraDistance", 400)
            .on(OptionTab::VideoOther, " Camera options "),
        index("cmbSpeakers", "Speaker configuration : ", "Sound", "SpeakerConfig", 4, speakers, 1)
            .on(OptionTab::SoundConfiguration)
            .withCaptionAbove(),
        number("speAngle", "Angle of stereo speakers : ", "Sound", "SpeakerGeometry", 20)
            .on(OptionTab::SoundConfiguration),
        number("speFrameUpdate", "Frames before sound update : ", "Sound", "SkipFrames", 4)
            .on(OptionTab::SoundConfiguration),
        number("speFallRate", "Sounds fall rate : ", "Sound", "FallOff2d", 2200, 1, "world units")
            .on(OptionTab::SoundConfiguration),
        number("speCDperFrame", "Milliseconds per frame read from CD : ", "Sound", "StreamDuration",
               100)
            .on(OptionTab::SoundConfiguration),
        flag("chkEAX", "EAX enabled (not recommended)", "Sound", "EnableAcoustics", 0)
            .on(OptionTab::SoundConfiguration),
        slider("tbMaster", "Master volume : ", "Sound", "MasterVolume", 100)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow(),
        slider("tbMusic", "Music volume : ", "Sound", "MusicVolume", 75)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow(),
        slider("tbSpeech", "Speech volume : ", "Sound", "SpeechVolume", 80)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow(),
        flag("chkSoundCache", "Cache enabled", "Sound", "UseSFXCache", 1).on(OptionTab::SoundCache),
        flag("chkPreallocBlocks", "Use pre-allocated blocks for cache", "Sound", "SFXCacheUsesPool",
             1)
            .on(OptionTab::SoundCache),
        number("speSoundCacheSize", "Cache size (bytes) : ", "Sound", "SFXCacheSize", 3072)
            .on(OptionTab::SoundCache),
        number("speDeadSoundCache", "Cached sound expires after : ", "Sound", "SFXCacheExpireTime",
               30000, 1, "ms")
            .on(OptionTab::SoundCache),
        flag("chkAudioSpeech", "Audio speech", "Conversation", "EnableAudio", 1)
            .on(OptionTab::SoundConversation),
        flag("chkOnscreentext", "On-screen text", "Conversation", "EnableText", 1)
            .on(OptionTab::SoundConversation),
        flag("chkAvatarReplies", "Avatar echoes responses", "Conversation", "EnableConvoReplies", 1)
            .on(OptionTab::SoundConversation),
        text("txtKeymap", "Keymap file :", "Interface", "Current_Keymap", "default.kmp")
            .on(OptionTab::Keyboard)
            .onItsOwnRow(),
        flag("chkQuickSpell", "Quick spell targeting", "Interface", "QuickSpellTargeting", 1)
            .on(OptionTab::Keyboard, " Other options "),
        flag("chkNoWindowskeys", "Disable Windows keys (Alt-Tab, Ctrl-Esc)", "Conversation",
             "DisableWinKey", 1)
            .writtenAs("Game", "DisableWinKey")
            .on(OptionTab::Keyboard, " Other options "),
    };
}

} // namespace

const std::vector<CatalogueEntry>& optionsCatalogue() {
    static const std::vector<CatalogueEntry> catalogue = [] {
        std::vector<CatalogueEntry> entries = buildCatalogue();
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i].number = int(i + 1);
        return entries;
    }();
    return catalogue;
}

std::vector<const CatalogueEntry*> entriesOn(OptionTab tab) {
    std::vector<const CatalogueEntry*> entries;
    for (const CatalogueEntry& e : optionsCatalogue()) {
        if (e.tab == tab)
            entries.push_back(&e);
    }
    return entries;
}

const CatalogueEntry* catalogueEntry(const QString& control) {
    for (const CatalogueEntry& e : optionsCatalogue()) {
        if (e.control == control)
            return &e;
    }
    return nullptr;
}

const CatalogueEntry& requireCatalogueEntry(const QString& control) {
    if (const CatalogueEntry* entry = catalogueEntry(control))
        return *entry;
    throw AppError(QStringLiteral("No catalogue entry for the control %1").arg(control));
}
