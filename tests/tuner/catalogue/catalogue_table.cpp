// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_table.h"

#include <QTest>

namespace {

// Keeps a hand-written table of the options the tuner's window shows, for tests to hold against
// the real catalogue. The row helper and its two wrappers turn literals into CatalogueRow values,
// build lists them, and catalogueTable keeps the one list that catalogueRow and keysASaveWrites
// read. choiceItems stands beside the table and gives the items of the choice lists, keyed by the
// same control names, so a renamed control has to be changed in both places.
CatalogueRow row(const char* tab, const char* control, const char* caption, const char* section,
                 const char* key, const char* defaultValue, const char* rule, int offset,
                 const char* writeSection, const char* writeKey) {
    // The values go in by position, so their order has to follow the fields of CatalogueRow. Three
    // texts stay blank here and are filled in later for the few rows that have a unit or a second
    // key. The last value is the step, taken from the control's name: speFar begins with "spe" and
    // gets 1, which withStep then raises to 50, while tbMaster gets 0.
    return {QString::fromLatin1(tab),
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

// The row comes by value and the changed copy is returned, so the call can be wrapped round row
// inside the list in build. It replaces the step that row derived from the name.
CatalogueRow withStep(CatalogueRow r, int step) {
    r.step = step;
    return r;
}

// Wraps a row in the same way, for number fields that have a word after them, such as "frames" or
// "ms".
CatalogueRow withUnit(CatalogueRow r, const char* unit) {
    r.unit = QString::fromLatin1(unit);
    return r;
}

// In each row the first section and key are followed by the default, the rule and the offset, and
// then by the section and key a save writes. The two places can differ: speFar has the same key
// twice, cmbPoofOptimization has PoofOptimization and then PoofOptimize, and chkNoWindowskeys
// moves from Conversation to Game. Copying the first pair into the second would lose such
// differences.
QList<CatalogueRow> build() {
    const char* p = "Performance";
    // The page and tab each row stands on, as the window names them.
    const char* general = "Video configuration/General";
    const char* engine = "Video configuration/Engine options";
    const char* lighting = "Video configuration/Lighting";
    const char* caches = "Video configuration/Caches";
    const char* other = "Video configuration/Other";
    const char* sound = "Sound configuration/Configuration";
    const char* soundCache = "Sound configuration/Sound cache";
    const char* conversation = "Sound configuration/Conversation";
    const char* keyboard = "Keyboard";
    // Made ahead of the list because one control stands for two keys, and row takes only one. The
    // width goes in here, the height below, and the finished row is then copied into its place
    // after cmbRasterizer.
    CatalogueRow resolution =
        row(general, "cmbResolution", "Resolution : ", "Game", "GameScreenWidth", "640",
            "Resolution", 0, "Game", "GameScreenWidth");
    // The second key has no section of its own: keysASaveWrites puts it under the row's write
    // section, here Game.
    resolution.key2 = QStringLiteral("GameScreenHeight");
    // Together with the first default this makes 640 by 480, the first item choiceItems gives for
    // cmbResolution.
    resolution.defaultValue2 = QStringLiteral("480");
    // clang-format off
    return {
        row(general, "cmbRasterizer", "Rasterizer : ", "Game", "Game Rasterizer", "2", "Index", 2, "Game", "Game Rasterizer"),
        resolution,
        row(general, "cmbDepth", "Depth : ", "Game", "GameScreenDepth", "16", "Text match", 0, "Game", "GameScreenDepth"),
        row(general, "cmbMipMapping", "Mip-mapping level :", "Game", "GameMipMapLevel", "2", "Index", 0, "Game", "GameMipMapLevel"),
        row(general, "chkUse16bit", "Use 16 bit textures (recommended)", p, "Use16BitTextures", "1", "Flag", 0, p, "Use16BitTextures"),
        row(general, "chkCompressed", "Use compressed textures (for S3 cards)", p, "UseCompressedTextures", "0", "Flag", 0, "", ""),
        row(general, "chkHiresSky", "High-res sky (slows down game)", p, "HiresSky", "0", "Flag", 0, p, "HiResSky"),
        withStep(row(engine, "speMiddle", "Object clipping distance (middle) :", p, "MiddleClippingPlaneDistance", "2500", "Number", 0, p, "MiddleClippingPlaneDistance"), 50),
        withStep(row(engine, "speFar", "Terrain clipping distance (far) :", p, "FarClippingPlaneDistance", "3500", "Number", 0, p, "FarClippingPlaneDistance"), 50),
        withStep(row(engine, "speDungeon", "Dungeon clipping distance :", p, "DungeonClippingPlaneDistance", "3500", "Number", 0, p, "DungeonClippingPlaneDistance"), 50),
        row(engine, "chkParticleFlames", "Particle flames", p, "PoofFlames", "1", "Flag", 0, p, "PoofFlames"),
        row(engine, "cmbPoofOptimization", "Poof particles optimization level : ", p, "PoofOptimization", "0", "Index", 0, p, "PoofOptimize"),
        row(engine, "speCullingRadius", "Object size :", p, "MaxObjCullSize", "10", "Number", 0, p, "MaxObjCullSize"),
        row(engine, "speCullDistance", "Distance :", p, "CullStartDist", "10", "Number", 0, p, "CullStartDist"),
        row(lighting, "cmbLightQuality", "Light quality : ", "Lighting", "Lightquality", "2", "Index", 0, "Lighting", "LightQuality"),
        row(lighting, "speMaxLightNumber", "Maximum number of lights :", "Lighting", "MaxCount", "100", "Number", 0, "Lighting", "MaxCount"),
        row(lighting, "speSkipFrames", "Skip frames before update :", "Lighting", "SkipFrames", "2", "Number", 0, "Lighting", "SkipFrames"),
        row(lighting, "speLightMov", "Light movement before update :", "Lighting", "MoveDelta", "10", "Number", 0, "Lighting", "MoveDelta"),
        row(lighting, "chkFlickeringLights", "Allow flickering lights", "Lighting", "Flicker", "1", "Flag", 0, "Lighting", "Flicker"),
        row(lighting, "speFlickeringDistance", "Max distance flickering effect :", "Lighting", "FlickerRange", "500", "Number", 0, "Lighting", "FlickerRange"),
        row(lighting, "chkWaterShading", "Water shading", "Lighting", "WaterShading", "1", "Flag", 0, "Lighting", "WaterShading"),
        row(lighting, "chkTreesShadow", "Trees shadows", "Lighting", "TreeShadows", "1", "Flag", 0, "Lighting", "TreeShadows"),
        withUnit(row(caches, "speDPframes", "Unused surfaces stay in memory for ", p, "DeadPoolLifeTime", "70", "Number", 0, p, "DeadPoolLifeTime"), "frames"),
        row(caches, "speDPSize", "Surfaces pool size : ", p, "DeadPoolSize", "70", "Number", 0, p, "DeadPoolSize"),
        withUnit(row(caches, "speMeshframes", "Unused meshes stay in memory for ", p, "MeshCacheDeadTime", "15", "Number", 0, p, "MeshCacheDeadTime"), "frames"),
        row(caches, "speMaxMeshes", "Max amount of meshes per frame : ", p, "MaxInstancesPerFrame", "2", "Number", 0, p, "MaxInstancesPerFrame"),
        row(caches, "speMeshesRead", "Max amount of meshes read from HD per frame : ", p, "MaxMeshesPerFrame", "15", "Number", 0, p, "MaxMeshesPerFrame"),
        withStep(row(caches, "speMeshCache", "Meshes cache size (bytes) : ", p, "MeshCacheMemorySize", "15", "Number", 0, p, "MeshCacheMemorySize"), 1024),
        row(other, "speWindowRange", "Windows view range : ", p, "MaximumPortalRange", "700", "Number", 0, p, "MaximumPortalRange"),
        row(other, "speCameraZoom", "Camera focal length : ", p, "CameraZoom", "600", "Number", 0, p, "CameraZoom"),
        row(other, "speCameraDist", "Camera distance from Avatar : ", p, "CameraDistance", "400", "Number", 0, p, "CameraDistance"),
        row(sound, "cmbSpeakers", "Speaker configuration : ", "Sound", "SpeakerConfig", "4", "Index", 1, "Sound", "SpeakerConfig"),
        row(sound, "speAngle", "Angle of stereo speakers : ", "Sound", "SpeakerGeometry", "20", "Number", 0, "Sound", "SpeakerGeometry"),
        row(sound, "speFrameUpdate", "Frames before sound update : ", "Sound", "SkipFrames", "4", "Number", 0, "Sound", "SkipFrames"),
        withUnit(row(sound, "speFallRate", "Sounds fall rate : ", "Sound", "FallOff2d", "2200", "Number", 0, "Sound", "FallOff2d"), "world units"),
        row(sound, "speCDperFrame", "Milliseconds per frame read from CD : ", "Sound", "StreamDuration", "100", "Number", 0, "Sound", "StreamDuration"),
        row(sound, "chkEAX", "EAX enabled (not recommended)", "Sound", "EnableAcoustics", "0", "Flag", 0, "Sound", "EnableAcoustics"),
        row(sound, "tbMaster", "Master volume : ", "Sound", "MasterVolume", "100", "Slider", 0, "Sound", "MasterVolume"),
        row(sound, "tbMusic", "Music volume : ", "Sound", "MusicVolume", "75", "Slider", 0, "Sound", "MusicVolume"),
        row(sound, "tbSpeech", "Speech volume : ", "Sound", "SpeechVolume", "80", "Slider", 0, "Sound", "SpeechVolume"),
        row(soundCache, "chkSoundCache", "Cache enabled", "Sound", "UseSFXCache", "1", "Flag", 0, "Sound", "UseSFXCache"),
        row(soundCache, "chkPreallocBlocks", "Use pre-allocated blocks for cache", "Sound", "SFXCacheUsesPool", "1", "Flag", 0, "Sound", "SFXCacheUsesPool"),
        row(soundCache, "speSoundCacheSize", "Cache size (bytes) : ", "Sound", "SFXCacheSize", "3072", "Number", 0, "Sound", "SFXCacheSize"),
        withUnit(row(soundCache, "speDeadSoundCache", "Cached sound expires after : ", "Sound", "SFXCacheExpireTime", "30000", "Number", 0, "Sound", "SFXCacheExpireTime"), "ms"),
        row(conversation, "chkAudioSpeech", "Audio speech", "Conversation", "EnableAudio", "1", "Flag", 0, "Conversation", "EnableAudio"),
        row(conversation, "chkOnscreentext", "On-screen text", "Conversation", "EnableText", "1", "Flag", 0, "Conversation", "EnableText"),
        row(conversation, "chkAvatarReplies", "Avatar echoes responses", "Conversation", "EnableConvoReplies", "1", "Flag", 0, "Conversation", "EnableConvoReplies"),
        row(keyboard, "txtKeymap", "Keymap file :", "Interface", "Current_Keymap", "default.kmp", "Text", 0, "Interface", "Current_Keymap"),
        row(keyboard, "chkQuickSpell", "Quick spell targeting", "Interface", "QuickSpellTargeting", "1", "Flag", 0, "Interface", "QuickSpellTargeting"),
        row(keyboard, "chkNoWindowskeys", "Disable Windows keys (Alt-Tab, Ctrl-Esc)", "Conversation", "DisableWinKey", "1", "Flag", 0, "Game", "DisableWinKey"),
    };
    // clang-format on
}

} // namespace

// The static is built at the first call and lives until the program ends, so references to the
// table or to its rows stay valid in the tests. Since it is const, no test can change what a later
// one sees.
const QList<CatalogueRow>& catalogueTable() {
    static const QList<CatalogueRow> table = build();
    return table;
}

// Searches from the top and returns the first row with that control name, compared with regard to
// case. The reference points into the static table, not to a copy.
const CatalogueRow& catalogueRow(const QString& control) {
    for (const CatalogueRow& r : catalogueTable()) {
        if (r.control == control)
            return r;
    }
    // A name the table lacks is a mistake in the test itself, so the whole program is ended with
    // the name in its message. qFatal does not return, which is why no value follows.
    qFatal("no catalogue row %s", qPrintable(control));
}

// The order of the items matters as much as their texts, because rows with the rule Index count
// positions in these lists. The texts are plain English, without translation.
QStringList choiceItems(const QString& control) {
    // The row has default 2 and offset 2; the one less the other is position 0, the recommended
    // item.
    if (control == QLatin1String("cmbRasterizer"))
        return {"DirectX 7 (recommended)", "Glide (for 3dfx cards)", "DirectX 6"};
    if (control == QLatin1String("cmbResolution"))
        return {"640x480", "800x600", "1024x768", "1152x864", "1280x960", "1280x1024"};
    // This row's rule is Text match, so its default, 16, is the text of an item and not a
    // position.
    if (control == QLatin1String("cmbDepth"))
        return {"16", "32"};
    if (control == QLatin1String("cmbMipMapping"))
        return {"Off", "Highest detail level", "Medium detal level", "Low detail level"};
    // The number at the head of each item equals its position, and the row's offset is 0: default
    // 0 is the first item.
    if (control == QLatin1String("cmbPoofOptimization"))
        return {"0 - none, best quality", "1 - non-critical calculated but transformed",
                "2 - non-critical not calculated nor transformed",
                "3 - non-critical cease incepting children"};
    if (control == QLatin1String("cmbLightQuality"))
        return {"Poor", "Low", "Regular", "Highest"};
    // These items are numbered from 1 while positions start at 0, and the row's offset of 1 makes
    // up for it: default 4 less 1 is position 3, "4 - Stereo".
    if (control == QLatin1String("cmbSpeakers"))
        return {"1 - Headphones", "2 - Mono", "3 - Quad", "4 - Stereo",
                "5 - Surround (slows down a lot)"};
    // Any other name gets an empty list, whether it is a control without choices or a name that is
    // not in the table; unlike catalogueRow, this does not stop the program.
    return {};
}

// Gives one text for each key, section and key in lower case with a line break between them, in
// the order of the table. The lower case lets keys be compared without regard to case: HiResSky in
// Performance becomes "performance", a line break and "hiressky". Whoever compares with this list
// has to form the other side in the same way.
QStringList keysASaveWrites() {
    QStringList keys;
    for (const CatalogueRow& r : catalogueTable()) {
        // An empty write section marks an option that a save leaves alone, as with chkCompressed;
        // without this check a bare line break would stand in the list as a key.
        if (r.writeSection.isEmpty())
            continue;
        keys.append(r.writeSection.toLower() + u'\n' + r.writeKey.toLower());
        // Only cmbResolution has a second key, so it adds two entries, the width and then the
        // height, both under "game".
        if (!r.key2.isEmpty())
            keys.append(r.writeSection.toLower() + u'\n' + r.key2.toLower());
    }
    return keys;
}
