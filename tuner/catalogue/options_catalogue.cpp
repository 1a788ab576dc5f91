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

CatalogueEntry& CatalogueEntry::explained(const char* text) {
    help = QString::fromUtf8(text);
    return *this;
}

CatalogueEntry& CatalogueEntry::inPresets(const char* fastestValue, const char* bestLookingValue) {
    fastest = QString::fromLatin1(fastestValue);
    bestLooking = QString::fromLatin1(bestLookingValue);
    presetsSaid = true;
    return *this;
}

CatalogueEntry& CatalogueEntry::keptByPresets() {
    presetsSaid = true;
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
            .on(OptionTab::VideoGeneral, " Renderer ")
            .inPresets("2", "2")
            .explained(
                "Chooses the graphics interface the game draws its scenes with. Pick the one your "
                "card supports best: another may be slower or leave the game without a picture."),
        resolution("cmbResolution", "Resolution : ", "Game", "GameScreenWidth", "GameScreenHeight",
                   "640", "480", resolutions)
            .on(OptionTab::VideoGeneral, " Renderer ")
            .inPresets("640x480", "1280x1024")
            .explained("The size of the game's screen in pixels. A larger screen is sharper but "
                       "every frame takes longer to draw and needs more video memory."),
        textMatch("cmbDepth", "Depth : ", "Game", "GameScreenDepth", "16", depths)
            .on(OptionTab::VideoGeneral, " Renderer ")
            .inPresets("16", "32")
            .explained("The bits of colour per pixel. 32 shades colours more smoothly at a cost in "
                       "speed and video memory; 16 is faster."),
        index("cmbMipMapping", "Mip-mapping level :", "Game", "GameMipMapLevel", 2, mipMapLevels)
            .on(OptionTab::VideoGeneral, " Renderer ")
            .inPresets("3", "1")
            .explained("How textures far from the camera are replaced by smaller copies of "
                       "themselves. A higher detail level keeps distant surfaces sharp but costs "
                       "speed; Off is fastest but distant textures shimmer."),
        flag("chkUse16bit", "Use 16 bit textures (recommended)", perf, "Use16BitTextures", 1)
            .on(OptionTab::VideoGeneral, " Textures ")
            .inPresets("1", "0")
            .explained(
                "Keeps textures in 16-bit colour, which halves their memory and speeds up drawing. "
                "Turning it off gives richer texture colours where the rasterizer allows it."),
        flag("chkCompressed", "Use compressed textures (for S3 cards)", perf,
             "UseCompressedTextures", 0)
            .notSaved()
            .on(OptionTab::VideoGeneral, " Textures ")
            .explained("Keeps textures compressed, the form some older cards draw directly, so "
                       "more of them fit in video memory. Other cards may draw them wrongly, and "
                       "some rasterizers cannot use it."),
        flag("chkHiresSky", "High-res sky (slows down game)", perf, "HiresSky", 0)
            .writtenAs(perf, "HiResSky")
            .on(OptionTab::VideoGeneral, " Textures ")
            .inPresets("0", "1")
            .explained("Draws the sky from a high-resolution texture. It looks finer but slows the "
                       "game down, most on cards with little video memory."),
        number("speMiddle", "Object clipping distance (middle) :", perf,
               "MiddleClippingPlaneDistance", 2500, 50)
            .on(OptionTab::VideoEngine, " Clipping planes ")
            .inPresets("1500", "5000")
            .explained(
                "How far away objects are still drawn. A larger distance shows more of the world "
                "at once but slows every frame; a smaller one makes objects pop up closer to you."),
        number("speFar", "Terrain clipping distance (far) :", perf, "FarClippingPlaneDistance",
               3500, 50)
            .on(OptionTab::VideoEngine, " Clipping planes ")
            .inPresets("2000", "7000")
            .explained("How far away the terrain is still drawn. Raising it shows more landscape "
                       "at a cost in speed; lowering it is faster and brings the horizon closer."),
        number("speDungeon", "Dungeon clipping distance :", perf, "DungeonClippingPlaneDistance",
               3500, 50)
            .on(OptionTab::VideoEngine, " Clipping planes ")
            .inPresets("2000", "7000")
            .explained(
                "How far the game draws inside dungeons and buildings. A larger distance shows "
                "long halls whole but costs speed; a smaller one hides their far end."),
        flag("chkParticleFlames", "Particle flames", perf, "PoofFlames", 1)
            .on(OptionTab::VideoEngine, " Poof ")
            .inPresets("0", "1")
            .explained("Draws fire as particles instead of flat pictures. Flames look livelier, "
                       "but every fire in view costs drawing time."),
        index("cmbPoofOptimization", "Poof particles optimization level : ", perf,
              "PoofOptimization", 0, poofLevels)
            .writtenAs(perf, "PoofOptimize")
            .readingWrittenKeyFirst()
            .on(OptionTab::VideoEngine, " Poof ")
            .inPresets("3", "0")
            .withCaptionAbove()
            .explained("How much work the game saves on particle effects (poofs) such as smoke and "
                       "sparks. A higher level skips more of the less important particles: faster, "
                       "but the effects look sparser."),
        number("speCullingRadius", "Object size :", perf, "MaxObjCullSize", 10)
            .on(OptionTab::VideoEngine, " Culling ")
            .inPresets("20", "5")
            .explained("Objects smaller than this are left out once they are far enough away. A "
                       "larger size leaves out more, which is faster but empties the distance; a "
                       "smaller one keeps detail at a cost in speed."),
        number("speCullDistance", "Distance :", perf, "CullStartDist", 10)
            .on(OptionTab::VideoEngine, " Culling ")
            .inPresets("5", "20")
            .explained(
                "The distance from which small objects are left out. A larger distance keeps them "
                "in view longer but costs speed; a smaller one drops them sooner."),
        index("cmbLightQuality", "Light quality : ", "Lighting", "Lightquality", 2, lightQualities)
            .writtenAs("Lighting", "LightQuality")
            .on(OptionTab::VideoLighting)
            .inPresets("0", "3")
            .explained("How carefully the light on surfaces is worked out. Higher quality gives "
                       "softer, truer lighting and costs speed; Poor is the fastest."),
        number("speMaxLightNumber", "Maximum number of lights :", "Lighting", "MaxCount", 100)
            .on(OptionTab::VideoLighting)
            .inPresets("25", "200")
            .explained("The most light sources that shine at the same time. More lights make busy "
                       "scenes truer but slower; fewer leave some torches and spells dark."),
        number("speSkipFrames", "Skip frames before update :", "Lighting", "SkipFrames", 2)
            .on(OptionTab::VideoLighting)
            .inPresets("6", "0")
            .explained(
                "How many frames pass before the lighting is worked out again. More frames save "
                "time but light lags behind what moves; fewer keep it exact at a cost in speed."),
        number("speLightMov", "Light movement before update :", "Lighting", "MoveDelta", 10)
            .on(OptionTab::VideoLighting)
            .inPresets("30", "2")
            .explained("How far a light must move before the lighting is worked out again. A "
                       "larger distance saves time but lights jump; a smaller one lets them glide "
                       "at a cost in speed."),
        flag("chkFlickeringLights", "Allow flickering lights", "Lighting", "Flicker", 1)
            .on(OptionTab::VideoLighting)
            .inPresets("0", "1")
            .explained("Lets torches and fires flicker. It looks livelier, but every flickering "
                       "light costs a little time in each frame."),
        number("speFlickeringDistance", "Max distance flickering effect :", "Lighting",
               "FlickerRange", 500)
            .on(OptionTab::VideoLighting)
            .inPresets("150", "1000")
            .explained("How far away lights still flicker. A larger distance keeps distant fires "
                       "alive at a cost in speed; a smaller one holds them steady sooner."),
        flag("chkWaterShading", "Water shading", "Lighting", "WaterShading", 1)
            .on(OptionTab::VideoLighting)
            .inPresets("0", "1")
            .explained("Shades water with moving light. Water looks finer but costs speed wherever "
                       "much of it is in view."),
        flag("chkTreesShadow", "Trees shadows", "Lighting", "TreeShadows", 1)
            .on(OptionTab::VideoLighting)
            .inPresets("0", "1")
            .explained("Lets trees cast shadows on the ground. It looks more natural but slows "
                       "down scenes with many trees."),
        number("speDPframes", "Unused surfaces stay in memory for ", perf, "DeadPoolLifeTime", 70,
               1, "frames")
            .on(OptionTab::VideoCaches, " Surfaces cache (D3D dead pool) ")
            .inPresets("150", "150")
            .explained("How many frames an unused drawing surface stays in video memory before it "
                       "is freed. Longer spares the time to make it again when you look back, but "
                       "holds more memory."),
        number("speDPSize", "Surfaces pool size : ", perf, "DeadPoolSize", 70)
            .on(OptionTab::VideoCaches, " Surfaces cache (D3D dead pool) ")
            .inPresets("150", "150")
            .explained(
                "How many unused surfaces the pool keeps at most. A larger pool saves time when a "
                "scene comes back but takes more video memory; a smaller one frees memory sooner."),
        number("speMeshframes", "Unused meshes stay in memory for ", perf, "MeshCacheDeadTime", 15,
               1, "frames")
            .on(OptionTab::VideoCaches, " Mesh cache ")
            .inPresets("40", "40")
            .explained("How many frames an unused model stays in memory before it is dropped. "
                       "Longer means fewer reloads when you turn round, at a cost in memory."),
        number("speMaxMeshes", "Max amount of meshes per frame : ", perf, "MaxInstancesPerFrame", 2)
            .on(OptionTab::VideoCaches, " Mesh cache ")
            .keptByPresets()
            .explained("The most copies of one model drawn in a frame. More copies show crowded "
                       "scenes whole but cost speed; fewer leave some out."),
        number("speMeshesRead", "Max amount of meshes read from HD per frame : ", perf,
               "MaxMeshesPerFrame", 15)
            .on(OptionTab::VideoCaches, " Mesh cache ")
            .inPresets("8", "30")
            .explained("The most models read from the hard disk in one frame. More brings new "
                       "scenery in sooner but can make the game stutter; fewer keeps it smooth "
                       "while models appear later."),
        number("speMeshCache", "Meshes cache size (bytes) : ", perf, "MeshCacheMemorySize", 15,
               1024)
            .on(OptionTab::VideoCaches, " Mesh cache ")
            .keptByPresets()
            .explained("The memory kept for models, in bytes. A larger cache reads the hard disk "
                       "less often but takes memory from the rest of the system."),
        number("speWindowRange", "Windows view range : ", perf, "MaximumPortalRange", 700)
            .on(OptionTab::VideoOther)
            .inPresets("350", "1400")
            .explained("How far you see through windows and doorways into the rooms beyond. A "
                       "longer range shows more but costs speed."),
        number("speCameraZoom", "Camera focal length : ", perf, "CameraZoom", 600)
            .on(OptionTab::VideoOther, " Camera options ")
            .keptByPresets()
            .explained("The camera's focal length: a larger value narrows the view, a smaller one "
                       "widens it. A wider view shows more of the world and so costs speed."),
        number("speCameraDist", "Camera distance from Avatar : ", perf, "CameraDistance", 400)
            .on(OptionTab::VideoOther, " Camera options ")
            .keptByPresets()
            .explained("How far behind your Avatar the camera stays. Farther shows more around you "
                       "at a cost in speed; nearer gives a closer view."),
        index("cmbSpeakers", "Speaker configuration : ", "Sound", "SpeakerConfig", 4, speakers, 1)
            .on(OptionTab::SoundConfiguration)
            .withCaptionAbove()
            .explained("The speakers or headphones the sound is mixed for. Choose what you have: "
                       "surround sound suits surround speakers but slows the game down a lot."),
        number("speAngle", "Angle of stereo speakers : ", "Sound", "SpeakerGeometry", 20)
            .on(OptionTab::SoundConfiguration)
            .explained("The angle between your stereo speakers, in degrees, by which sounds are "
                       "placed. Match it to where your speakers stand: a wider angle spreads "
                       "sounds further apart."),
        number("speFrameUpdate", "Frames before sound update : ", "Sound", "SkipFrames", 4)
            .on(OptionTab::SoundConfiguration)
            .explained("How many frames pass before the places of sounds are updated. More frames "
                       "save time but sounds lag behind what moves; fewer keep them exact."),
        number("speFallRate", "Sounds fall rate : ", "Sound", "FallOff2d", 2200, 1, "world units")
            .on(OptionTab::SoundConfiguration)
            .explained("How quickly sounds grow quieter with distance. A larger value lets you "
                       "hear things from farther away, so more sounds play at once and cost time."),
        number("speCDperFrame", "Milliseconds per frame read from CD : ", "Sound", "StreamDuration",
               100)
            .on(OptionTab::SoundConfiguration)
            .explained("How much sound, in milliseconds, is read from the CD in each frame. More "
                       "keeps music and speech from breaking up but can make the game stutter; "
                       "less keeps frames smooth."),
        flag("chkEAX", "EAX enabled (not recommended)", "Sound", "EnableAcoustics", 0)
            .on(OptionTab::SoundConfiguration)
            .explained(
                "Adds the sound card's room effects, such as echoes in caves, where the card has "
                "them. It costs speed and can garble sound, so it is best left off."),
        slider("tbMaster", "Master volume : ", "Sound", "MasterVolume", 100)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow()
            .explained("The volume of all the game's sound; music and speech are mixed under it. "
                       "Raising it makes everything louder, and Off silences the game."),
        slider("tbMusic", "Music volume : ", "Sound", "MusicVolume", 75)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow()
            .explained("The volume of the music, under the master volume. Lower it to hear speech "
                       "and effects better; Off silences the music."),
        slider("tbSpeech", "Speech volume : ", "Sound", "SpeechVolume", 80)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow()
            .explained("The volume of spoken dialogue, under the master volume. Raise it when "
                       "voices are lost under the music; Off silences speech."),
        flag("chkSoundCache", "Cache enabled", "Sound", "UseSFXCache", 1)
            .on(OptionTab::SoundCache)
            .explained("Keeps sounds in memory after they have played, so they need not be read "
                       "again. Sounds start sooner, at the cost of the memory the cache takes."),
        flag("chkPreallocBlocks", "Use pre-allocated blocks for cache", "Sound", "SFXCacheUsesPool",
             1)
            .on(OptionTab::SoundCache)
            .explained(
                "Sets the cache's memory aside in blocks when the game starts. Caching is quicker "
                "and memory stays in one piece, but the memory is taken even while unused."),
        number("speSoundCacheSize", "Cache size (bytes) : ", "Sound", "SFXCacheSize", 3072)
            .on(OptionTab::SoundCache)
            .explained("The memory kept for cached sounds, in bytes. A larger cache reads sounds "
                       "less often but takes memory from the rest of the game."),
        number("speDeadSoundCache", "Cached sound expires after : ", "Sound", "SFXCacheExpireTime",
               30000, 1, "ms")
            .on(OptionTab::SoundCache)
            .explained("How long an unused sound stays in the cache, in milliseconds. Longer means "
                       "fewer reloads of sounds heard again, at a cost in memory."),
        flag("chkAudioSpeech", "Audio speech", "Conversation", "EnableAudio", 1)
            .on(OptionTab::SoundConversation)
            .explained("Plays the voices of conversations. Turn it off to read conversations in "
                       "silence, with on-screen text."),
        flag("chkOnscreentext", "On-screen text", "Conversation", "EnableText", 1)
            .on(OptionTab::SoundConversation)
            .explained("Shows what is said in conversations as text on the screen. Turn it off to "
                       "only hear the voices."),
        flag("chkAvatarReplies", "Avatar echoes responses", "Conversation", "EnableConvoReplies", 1)
            .on(OptionTab::SoundConversation)
            .explained("Lets your Avatar speak the replies you choose in conversations. Turning it "
                       "off skips them, so conversations go faster."),
        text("txtKeymap", "Keymap file :", "Interface", "Current_Keymap", "default.kmp")
            .on(OptionTab::Keyboard)
            .onItsOwnRow()
            .explained(
                "The keymap file in the game folder from which the game takes its key bindings. "
                "Another file changes which key does what; the keymap editor edits default.kmp."),
        flag("chkQuickSpell", "Quick spell targeting", "Interface", "QuickSpellTargeting", 1)
            .on(OptionTab::Keyboard, " Other options ")
            .explained("Casts a spell that needs a target on whatever is under the cursor, without "
                       "asking for the target first. Quicker in a fight, but a stray cursor picks "
                       "the wrong target."),
        flag("chkNoWindowskeys", "Disable Windows keys (Alt-Tab, Ctrl-Esc)", "Conversation",
             "DisableWinKey", 1)
            .writtenAs("Game", "DisableWinKey")
            .readingWrittenKeyFirst()
            .on(OptionTab::Keyboard, " Other options ")
            .explained("Keeps the Windows keys, Alt-Tab and Ctrl-Esc from taking you out of the "
                       "game by accident. Turn it off to switch to other programs while you play."),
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
