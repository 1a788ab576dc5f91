// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_table.h"

#include <QTest>

namespace {

// Holds a fixed table of option controls and answers lookups on it. The row helpers turn plain
// literals into CatalogueRow values, and build() lists them in number order. catalogueTable()
// keeps one shared list made that way, which catalogueRow() searches by control name and
// keysASaveWrites() reduces to the section and key pairs a save writes. choiceItems() stands apart
// with the item texts of the lists; its order has to agree with the defaults and offsets in the
// table.
CatalogueRow row(int number, const char* control, const char* caption, const char* section,
                 const char* key, const char* defaultValue, const char* rule, int offset,
                 const char* writeSection, const char* writeKey) {
    // The values go in by position, so this order must follow the members of CatalogueRow. The
    // empty strings are the parts few rows have, filled in afterwards by withUnit() and by
    // build(). The last value comes from the control's name, with letter case counting: "speFar"
    // gives 1, "chkEAX" gives 0.
    return {number,
            QString::fromLatin1(control),
            QString::fromLatin1(caption),
            QString(),
            QString::fromLatin1(section),
            QString::fromLatin1(key),
            QString(),
            QString::fromLatin1(defaultValue),
            QString(),
            QString::fromLatin1(rule),
            offset,
            QString::fromLatin1(writeSection),
            QString::fromLatin1(writeKey),
            QString::fromLatin1(control).startsWith(QLatin1String("spe")) ? 1 : 0};
}

// Works on its own copy and returns it, so it can wrap a row() call inside the list in build(). It
// replaces the 1 that row() gives a "spe" control: the three clipping distances get 50, the meshes
// cache size 1024.
CatalogueRow withStep(CatalogueRow r, int step) {
    r.step = step;
    return r;
}

CatalogueRow withUnit(CatalogueRow r, const char* unit) {
    r.unit = QString::fromLatin1(unit);
    return r;
}

// The two section and key pairs of a row are separate data and may differ: row 12 has
// PoofOptimization in the first and PoofOptimize in the second. Take care not to even them out.
// Empty strings in the second pair, as in row 6, make keysASaveWrites() pass the row over.
QList<CatalogueRow> build() {
    const char* p = "Performance";
    // This row spans two keys while row() takes one, so it is made ahead of the list and completed
    // here before it is copied in as the second entry.
    CatalogueRow resolution = row(2, "cmbResolution", "Resolution : ", "Game", "GameScreenWidth",
                                  "640", "Resolution", 0, "Game", "GameScreenWidth");
    // There is no second write section or write key to go with it: keysASaveWrites() pairs this
    // name with the row's one write section.
    resolution.key2 = QStringLiteral("GameScreenHeight");
    resolution.defaultValue2 = QStringLiteral("480");
    // clang-format off
    return {
        row(1, "cmbRasterizer", "Rasterizer : ", "Game", "Game Rasterizer", "2", "Index", 2, "Game", "Game Rasterizer"),
        resolution,
        row(3, "cmbDepth", "Depth : ", "Game", "GameScreenDepth", "16", "Text match", 0, "Game", "GameScreenDepth"),
        row(4, "cmbMipMapping", "Mip-mapping level :", "Game", "GameMipMapLevel", "2", "Index", 0, "Game", "GameMipMapLevel"),
        row(5, "chkUse16bit", "Use 16 bit textures (recommended)", p, "Use16BitTextures", "1", "Flag", 0, p, "Use16BitTextures"),
        row(6, "chkCompressed", "Use compressed textures (for S3 cards)", p, "UseCompressedTextures", "0", "Flag", 0, "", ""),
        row(7, "chkHiresSky", "High-res sky (slows down game)", p, "HiresSky", "0", "Flag", 0, p, "HiResSky"),
        withStep(row(8, "speMiddle", "Object clipping distance (middle) :", p, "MiddleClippingPlaneDistance", "2500", "Number", 0, p, "MiddleClippingPlaneDistance"), 50),
        withStep(row(9, "speFar", "Terrain clipping distance (far) :", p, "FarClippingPlaneDistance", "3500", "Number", 0, p, "FarClippingPlaneDistance"), 50),
        withStep(row(10, "speDungeon", "Dungeon clipping distance :", p, "DungeonClippingPlaneDistance", "3500", "Number", 0, p, "DungeonClippingPlaneDistance"), 50),
        row(11, "chkParticleFlames", "Particle flames", p, "PoofFlames", "1", "Flag", 0, p, "PoofFlames"),
        row(12, "cmbPoofOptimization", "Poof particles optimization level : ", p, "PoofOptimization", "0", "Index", 0, p, "PoofOptimize"),
        row(13, "speCullingRadius", "Object size :", p, "MaxObjCullSize", "10", "Number", 0, p, "MaxObjCullSize"),
        row(14, "speCullDistance", "Distance :", p, "CullStartDist", "10", "Number", 0, p, "CullStartDist"),
        row(15, "cmbLightQuality", "Light quality : ", "Lighting", "Lightquality", "2", "Index", 0, "Lighting", "LightQuality"),
        row(16, "speMaxLightNumber", "Maximum number of lights :", "Lighting", "MaxCount", "100", "Number", 0, "Lighting", "MaxCount"),
        row(17, "speSkipFrames", "Skip frames before update :", "Lighting", "SkipFrames", "2", "Number", 0, "Lighting", "SkipFrames"),
        row(18, "speLightMov", "Light movement before update :", "Lighting", "MoveDelta", "10", "Number", 0, "Lighting", "MoveDelta"),
        row(19, "chkFlickeringLights", "Allow flickering lights", "Lighting", "Flicker", "1", "Flag", 0, "Lighting", "Flicker"),
        row(20, "speFlickeringDistance", "Max distance flickering effect :", "Lighting", "FlickerRange", "500", "Number", 0, "Lighting", "FlickerRange"),
        row(21, "chkWaterShading", "Water shading", "Lighting", "WaterShading", "1", "Flag", 0, "Lighting", "WaterShading"),
        row(22, "chkTreesShadow", "Trees shadows", "Lighting", "TreeShadows", "1", "Flag", 0, "Lighting", "TreeShadows"),
        withUnit(row(23, "speDPframes", "Unused surfaces stay in memory for ", p, "DeadPoolLifeTime", "70", "Number", 0, p, "DeadPoolLifeTime"), "frames"),
        row(24, "speDPSize", "Surfaces pool size : ", p, "DeadPoolSize", "70", "Number", 0, p, "DeadPoolSize"),
        withUnit(row(25, "speMeshframes", "Unused meshes stay in memory for ", p, "MeshCacheDeadTime", "15", "Number", 0, p, "MeshCacheDeadTime"), "frames"),
        row(26, "speMaxMeshes", "Max amount of meshes per frame : ", p, "MaxInstancesPerFrame", "2", "Number", 0, p, "MaxInstancesPerFrame"),
        row(27, "speMeshesRead", "Max amount of meshes read from HD per frame : ", p, "MaxMeshesPerFrame", "15", "Number", 0, p, "MaxMeshesPerFrame"),
        withStep(row(28, "speMeshCache", "Meshes cache size (bytes) : ", p, "MeshCacheMemorySize", "15", "Number", 0, p, "MeshCacheMemorySize"), 1024),
        row(29, "speWindowRange", "Windows view range : ", p, "MaximumPortalRange", "700", "Number", 0, p, "MaximumPortalRange"),
        row(30, "speCameraZoom", "Camera focal length : ", p, "CameraZoom", "600", "Number", 0, p, "CameraZoom"),
        row(31, "speCameraDist", "Camera distance from Avatar : ", p, "CameraDistance", "400", "Number", 0, p, "CameraDistance"),
        row(32, "cmbSpeakers", "Speaker configuration : ", "Sound", "SpeakerConfig", "4", "Index", 1, "Sound", "SpeakerConfig"),
        row(33, "speAngle", "Angle of stereo speakers : ", "Sound", "SpeakerGeometry", "20", "Number", 0, "Sound", "SpeakerGeometry"),
        row(34, "speFrameUpdate", "Frames before sound update : ", "Sound", "SkipFrames", "4", "Number", 0, "Sound", "SkipFrames"),
        withUnit(row(35, "speFallRate", "Sounds fall rate : ", "Sound", "FallOff2d", "2200", "Number", 0, "Sound", "FallOff2d"), "world units"),
        row(36, "speCDperFrame", "Milliseconds per frame read from CD : ", "Sound", "StreamDuration", "100", "Number", 0, "Sound", "StreamDuration"),
        row(37, "chkEAX", "EAX enabled (not recommended)", "Sound", "EnableAcoustics", "0", "Flag", 0, "Sound", "EnableAcoustics"),
        row(38, "tbMaster", "Master volume : ", "Sound", "MasterVolume", "100", "Slider", 0, "Sound", "MasterVolume"),
        row(39, "tbMusic", "Music volume : ", "Sound", "MusicVolume", "75", "Slider", 0, "Sound", "MusicVolume"),
        row(40, "tbSpeech", "Speech volume : ", "Sound", "SpeechVolume", "80", "Slider", 0, "Sound", "SpeechVolume"),
        row(41, "chkSoundCache", "Cache enabled", "Sound", "UseSFXCache", "1", "Flag", 0, "Sound", "UseSFXCache"),
        row(42, "chkPreallocBlocks", "Use pre-allocated blocks for cache", "Sound", "SFXCacheUsesPool", "1", "Flag", 0, "Sound", "SFXCacheUsesPool"),
        row(43, "speSoundCacheSize", "Cache size (bytes) : ", "Sound", "SFXCacheSize", "3072", "Number", 0, "Sound", "SFXCacheSize"),
        withUnit(row(44, "speDeadSoundCache", "Cached sound expires after : ", "Sound", "SFXCacheExpireTime", "30000", "Number", 0, "Sound", "SFXCacheExpireTime"), "ms"),
        row(45, "chkAudioSpeech", "Audio speech", "Conversation", "EnableAudio", "1", "Flag", 0, "Conversation", "EnableAudio"),
        row(46, "chkOnscreentext", "On-screen text", "Conversation", "EnableText", "1", "Flag", 0, "Conversation", "EnableText"),
        row(47, "chkAvatarReplies", "Avatar echoes responses", "Conversation", "EnableConvoReplies", "1", "Flag", 0, "Conversation", "EnableConvoReplies"),
        row(48, "txtKeymap", "Keymap file :", "Interface", "Current_Keymap", "default.kmp", "Text", 0, "Interface", "Current_Keymap"),
        row(49, "chkQuickSpell", "Quick spell targeting", "Interface", "QuickSpellTargeting", "1", "Flag", 0, "Interface", "QuickSpellTargeting"),
        row(50, "chkNoWindowskeys", "Disable Windows keys (Alt-Tab, Ctrl-Esc)", "Conversation", "DisableWinKey", "1", "Flag", 0, "Game", "DisableWinKey"),
    };
    // clang-format on
}

} // namespace

// Every call gives the same list, so a reference to it or to one of its rows stays good between
// calls. It is const, so a test that needs a different row has to copy one.
const QList<CatalogueRow>& catalogueTable() {
    // Built on the first call, not at program start, and once only, even if several threads get
    // here together.
    static const QList<CatalogueRow> table = build();
    return table;
}

// Compares whole names with letter case counting. A name not in the table ends the program, so
// callers need no check for a missing row.
const CatalogueRow& catalogueRow(const QString& control) {
    // The loop variable has to stay a reference: it is returned, and a copy would be gone by the
    // time the caller used it.
    for (const CatalogueRow& r : catalogueTable()) {
        if (r.control == control)
            return r;
    }
    // qFatal() does not return, which is why no value follows it.
    qFatal("no catalogue row %s", qPrintable(control));
}

// The order of the texts matters, since a row with the "Index" rule has a number as its default.
// Each "cmb" control of the table has a branch here; a new one needs its own or gets the empty
// list.
QStringList choiceItems(const QString& control) {
    // Row 1 has the default 2 and the offset 2: 2 - 2 = 0, the first item.
    if (control == QLatin1String("cmbRasterizer"))
        return {"DirectX 7 (recommended)", "Glide (for 3dfx cards)", "DirectX 6"};
    if (control == QLatin1String("cmbResolution"))
        return {"640x480", "800x600", "1024x768", "1152x864", "1280x960", "1280x1024"};
    // Row 3 goes by "Text match": its default 16 is the text of an item, not a position, which
    // would lie far beyond these two.
    if (control == QLatin1String("cmbDepth"))
        return {"16", "32"};
    if (control == QLatin1String("cmbMipMapping"))
        return {"Off", "Highest detail level", "Medium detal level", "Low detail level"};
    // The number in each text equals its position from 0, in line with the offset 0 of row 12.
    if (control == QLatin1String("cmbPoofOptimization"))
        return {"0 - none, best quality", "1 - non-critical calculated but transformed",
                "2 - non-critical not calculated nor transformed",
                "3 - non-critical cease incepting children"};
    if (control == QLatin1String("cmbLightQuality"))
        return {"Poor", "Low", "Regular", "Highest"};
    // These texts count from 1, hence the offset 1 in row 32: the default 4 gives position 4 - 1 =
    // 3, "4 - Stereo".
    if (control == QLatin1String("cmbSpeakers"))
        return {"1 - Headphones", "2 - Mono", "3 - Quad", "4 - Stereo",
                "5 - Surround (slows down a lot)"};
    return {};
}

// Gives one text per key, section and key in lower case with a line break between, in table order.
// Whatever is compared with these must be put in the same form. The section is needed to tell keys
// apart: SkipFrames occurs under both Lighting and Sound.
QStringList keysASaveWrites() {
    QStringList keys;
    for (const CatalogueRow& r : catalogueTable()) {
        // An empty write section alone marks a row that is not written; the write key is not
        // looked at.
        if (r.writeSection.isEmpty())
            continue;
        keys.append(r.writeSection.toLower() + u'\n' + r.writeKey.toLower());
        // Row 2 therefore adds two entries, for GameScreenWidth and GameScreenHeight, both under
        // "game".
        if (!r.key2.isEmpty())
            keys.append(r.writeSection.toLower() + u'\n' + r.key2.toLower());
    }
    return keys;
}
