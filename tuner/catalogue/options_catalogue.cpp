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

namespace {

CatalogueEntry entry(int number, const char* control, ControlKind kind, Rule rule,
                     const char* caption, const char* section, const char* key) {
    CatalogueEntry e;
    e.number = number;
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

CatalogueEntry flag(int number, const char* control, const char* caption, const char* section,
                    const char* key, int defaultValue) {
    CatalogueEntry e =
        entry(number, control, ControlKind::Check, Rule::Flag, caption, section, key);
    e.defaultInt = defaultValue;
    return e;
}

CatalogueEntry number(int number, const char* control, const char* caption, const char* section,
                      const char* key, int defaultValue, int step = 1, const char* unit = "") {
    CatalogueEntry e =
        entry(number, control, ControlKind::Number, Rule::Number, caption, section, key);
    e.defaultInt = defaultValue;
    e.step = step;
    e.unit = QString::fromLatin1(unit);
    return e;
}

CatalogueEntry slider(int number, const char* control, const char* caption, const char* section,
                      const char* key, int defaultValue) {
    CatalogueEntry e =
        entry(number, control, ControlKind::Slider, Rule::Slider, caption, section, key);
    e.defaultInt = defaultValue;
    return e;
}

CatalogueEntry index(int number, const char* control, const char* caption, const char* section,
                     const char* key, int defaultValue, const QStringList& items, int offset = 0) {
    CatalogueEntry e =
        entry(number, control, ControlKind::Choice, Rule::Index, caption, section, key);
    e.defaultInt = defaultValue;
    e.items = items;
    e.offset = offset;
    return e;
}

CatalogueEntry textMatch(int number, const char* control, const char* caption, const char* section,
                         const char* key, const char* defaultValue, const QStringList& items) {
    CatalogueEntry e =
        entry(number, control, ControlKind::Choice, Rule::TextMatch, caption, section, key);
    e.defaultText = QString::fromLatin1(defaultValue);
    e.items = items;
    return e;
}

CatalogueEntry resolution(int number, const char* control, const char* caption, const char* section,
                          const char* widthKey, const char* heightKey, const char* widthDefault,
                          const char* heightDefault, const QStringList& items) {
    CatalogueEntry e =
        entry(number, control, ControlKind::Choice, Rule::Resolution, caption, section, widthKey);
    e.key2 = QString::fromLatin1(heightKey);
    e.defaultText = QString::fromLatin1(widthDefault);
    e.defaultText2 = QString::fromLatin1(heightDefault);
    e.items = items;
    return e;
}

CatalogueEntry text(int number, const char* control, const char* caption, const char* section,
                    const char* key, const char* defaultValue) {
    CatalogueEntry e = entry(number, control, ControlKind::Text, Rule::Text, caption, section, key);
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
        index(1, "cmbRasterizer", "Rasterizer : ", "Game", "Game Rasterizer", 2, rasterizers, 2),
        resolution(2, "cmbResolution", "Resolution : ", "Game", "GameScreenWidth",
                   "GameScreenHeight", "640", "480", resolutions),
        textMatch(3, "cmbDepth", "Depth : ", "Game", "GameScreenDepth", "16", depths),
        index(4, "cmbMipMapping", "Mip-mapping level :", "Game", "GameMipMapLevel", 2,
              mipMapLevels),
        flag(5, "chkUse16bit", "Use 16 bit textures (recommended)", perf, "Use16BitTextures", 1),
        flag(6, "chkCompressed", "Use compressed textures (for S3 cards)", perf,
             "UseCompressedTextures", 0)
            .notSaved(),
        flag(7, "chkHiresSky", "High-res sky (slows down game)", perf, "HiresSky", 0)
            .writtenAs(perf, "HiResSky"),
        number(8, "speMiddle", "Object clipping distance (middle) :", perf,
               "MiddleClippingPlaneDistance", 2500, 50),
        number(9, "speFar", "Terrain clipping distance (far) :", perf, "FarClippingPlaneDistance",
               3500, 50),
        number(10, "speDungeon", "Dungeon clipping distance :", perf,
               "DungeonClippingPlaneDistance", 3500, 50),
        flag(11, "chkParticleFlames", "Particle flames", perf, "PoofFlames", 1),
        index(12, "cmbPoofOptimization", "Poof particles optimization level : ", perf,
              "PoofOptimization", 0, poofLevels)
            .writtenAs(perf, "PoofOptimize")
            .readingWrittenKeyFirst(),
        number(13, "speCullingRadius", "Object size :", perf, "MaxObjCullSize", 10),
        number(14, "speCullDistance", "Distance :", perf, "CullStartDist", 10),
        index(15, "cmbLightQuality", "Light quality : ", "Lighting", "Lightquality", 2,
              lightQualities)
            .writtenAs("Lighting", "LightQuality"),
        number(16, "speMaxLightNumber", "Maximum number of lights :", "Lighting", "MaxCount", 100),
        number(17, "speSkipFrames", "Skip frames before update :", "Lighting", "SkipFrames", 2),
        number(18, "speLightMov", "Light movement before update :", "Lighting", "MoveDelta", 10),
        flag(19, "chkFlickeringLights", "Allow flickering lights", "Lighting", "Flicker", 1),
        number(20, "speFlickeringDistance", "Max distance flickering effect :", "Lighting",
               "FlickerRange", 500),
        flag(21, "chkWaterShading", "Water shading", "Lighting", "WaterShading", 1),
        flag(22, "chkTreesShadow", "Trees shadows", "Lighting", "TreeShadows", 1),
        number(23, "speDPframes", "Unused surfaces stay in memory for ", perf, "DeadPoolLifeTime",
               70, 1, "frames"),
        number(24, "speDPSize", "Surfaces pool size : ", perf, "DeadPoolSize", 70),
        number(25, "speMeshframes", "Unused meshes stay in memory for ", perf, "MeshCacheDeadTime",
               15, 1, "frames"),
        number(26, "speMaxMeshes", "Max amount of meshes per frame : ", perf,
               "MaxInstancesPerFrame", 2),
        number(27, "speMeshesRead", "Max amount of meshes read from HD per frame : ", perf,
               "MaxMeshesPerFrame", 15),
        number(28, "speMeshCache", "Meshes cache size (bytes) : ", perf, "MeshCacheMemorySize", 15,
               1024),
        number(29, "speWindowRange", "Windows view range : ", perf, "MaximumPortalRange", 700),
        number(30, "speCameraZoom", "Camera focal length : ", perf, "CameraZoom", 600),
        number(31, "speCameraDist", "Camera distance from Avatar : ", perf, "CameraDistance", 400),
        index(32, "cmbSpeakers", "Speaker configuration : ", "Sound", "SpeakerConfig", 4, speakers,
              1),
        number(33, "speAngle", "Angle of stereo speakers : ", "Sound", "SpeakerGeometry", 20),
        number(34, "speFrameUpdate", "Frames before sound update : ", "Sound", "SkipFrames", 4),
        number(35, "speFallRate", "Sounds fall rate : ", "Sound", "FallOff2d", 2200, 1,
               "world units"),
        number(36, "speCDperFrame", "Milliseconds per frame read from CD : ", "Sound",
               "StreamDuration", 100),
        flag(37, "chkEAX", "EAX enabled (not recommended)", "Sound", "EnableAcoustics", 0),
        slider(38, "tbMaster", "Master volume : ", "Sound", "MasterVolume", 100),
        slider(39, "tbMusic", "Music volume : ", "Sound", "MusicVolume", 75),
        slider(40, "tbSpeech", "Speech volume : ", "Sound", "SpeechVolume", 80),
        flag(41, "chkSoundCache", "Cache enabled", "Sound", "UseSFXCache", 1),
        flag(42, "chkPreallocBlocks", "Use pre-allocated blocks for cache", "Sound",
             "SFXCacheUsesPool", 1),
        number(43, "speSoundCacheSize", "Cache size (bytes) : ", "Sound", "SFXCacheSize", 3072),
        number(44, "speDeadSoundCache", "Cached sound expires after : ", "Sound",
               "SFXCacheExpireTime", 30000, 1, "ms"),
        flag(45, "chkAudioSpeech", "Audio speech", "Conversation", "EnableAudio", 1),
        flag(46, "chkOnscreentext", "On-screen text", "Conversation", "EnableText", 1),
        flag(47, "chkAvatarReplies", "Avatar echoes responses", "Conversation",
             "EnableConvoReplies", 1),
        text(48, "txtKeymap", "Keymap file :", "Interface", "Current_Keymap", "default.kmp"),
        flag(49, "chkQuickSpell", "Quick spell targeting", "Interface", "QuickSpellTargeting", 1),
        flag(50, "chkNoWindowskeys", "Disable Windows keys (Alt-Tab, Ctrl-Esc)", "Conversation",
             "DisableWinKey", 1)
            .writtenAs("Game", "DisableWinKey"),
    };
}

} // namespace

const std::vector<CatalogueEntry>& optionsCatalogue() {
    static const std::vector<CatalogueEntry> catalogue = buildCatalogue();
    return catalogue;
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
