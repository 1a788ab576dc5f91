// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/option_help.h"

#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

const std::vector<OptionHelp>& optionHelpTexts() {
    static const std::vector<OptionHelp> texts{
        {"cmbRasterizer",
         "Chooses the graphics interface the game draws its scenes with. Pick the one your card "
         "supports best: another may be slower or leave the game without a picture."},
        {"cmbResolution",
         "The size of the game's screen in pixels. A larger screen is sharper but every frame "
         "takes longer to draw and needs more video memory."},
        {"cmbDepth",
         "The bits of colour per pixel. 32 shades colours more smoothly at a cost in speed and "
         "video memory; 16 is faster."},
        {"cmbMipMapping",
         "How textures far from the camera are replaced by smaller copies of themselves. A higher "
         "detail level keeps distant surfaces sharp but costs speed; Off is fastest but distant "
         "textures shimmer."},
        {"chkUse16bit",
         "Keeps textures in 16-bit colour, which halves their memory and speeds up drawing. "
         "Turning it off gives richer texture colours where the rasterizer allows it."},
        {"chkCompressed",
         "Keeps textures compressed, the form some older cards draw directly, so more of them fit "
         "in video memory. Other cards may draw them wrongly, and some rasterizers cannot use it."},
        {"chkHiresSky",
         "Draws the sky from a high-resolution texture. It looks finer but slows the game down, "
         "most on cards with little video memory."},
        {"speMiddle",
         "How far away objects are still drawn. A larger distance shows more of the world at "
         "once but slows every frame; a smaller one makes objects pop up closer to you."},
        {"speFar",
         "How far away the terrain is still drawn. Raising it shows more landscape at a cost in "
         "speed; lowering it is faster and brings the horizon closer."},
        {"speDungeon",
         "How far the game draws inside dungeons and buildings. A larger distance shows long "
         "halls whole but costs speed; a smaller one hides their far end."},
        {"chkParticleFlames",
         "Draws fire as particles instead of flat pictures. Flames look livelier, but every fire "
         "in view costs drawing time."},
        {"cmbPoofOptimization",
         "How much work the game saves on particle effects (poofs) such as smoke and sparks. A "
         "higher level skips more of the less important particles: faster, but the effects look "
         "sparser."},
        {"speCullingRadius",
         "Objects smaller than this are left out once they are far enough away. A larger size "
         "leaves out more, which is faster but empties the distance; a smaller one keeps detail at "
         "a cost in speed."},
        {"speCullDistance",
         "The distance from which small objects are left out. A larger distance keeps them in "
         "view longer but costs speed; a smaller one drops them sooner."},
        {"cmbLightQuality",
         "How carefully the light on surfaces is worked out. Higher quality gives softer, truer "
         "lighting and costs speed; Poor is the fastest."},
        {"speMaxLightNumber",
         "The most light sources that shine at the same time. More lights make busy scenes truer "
         "but slower; fewer leave some torches and spells dark."},
        {"speSkipFrames",
         "How many frames pass before the lighting is worked out again. More frames save time but "
         "light lags behind what moves; fewer keep it exact at a cost in speed."},
        {"speLightMov",
         "How far a light must move before the lighting is worked out again. A larger distance "
         "saves time but lights jump; a smaller one lets them glide at a cost in speed."},
        {"chkFlickeringLights",
         "Lets torches and fires flicker. It looks livelier, but every flickering light costs a "
         "little time in each frame."},
        {"speFlickeringDistance",
         "How far away lights still flicker. A larger distance keeps distant fires alive at a cost "
         "in speed; a smaller one holds them steady sooner."},
        {"chkWaterShading",
         "Shades water with moving light. Water looks finer but costs speed wherever much of it is "
         "in view."},
        {"chkTreesShadow",
         "Lets trees cast shadows on the ground. It looks more natural but slows down scenes with "
         "many trees."},
        {"speDPframes",
         "How many frames an unused drawing surface stays in video memory before it is freed. "
         "Longer spares the time to make it again when you look back, but holds more memory."},
        {"speDPSize",
         "How many unused surfaces the pool keeps at most. A larger pool saves time when a scene "
         "comes back but takes more video memory; a smaller one frees memory sooner."},
        {"speMeshframes",
         "How many frames an unused model stays in memory before it is dropped. Longer means "
         "fewer reloads when you turn round, at a cost in memory."},
        {"speMaxMeshes",
         "The most copies of one model drawn in a frame. More copies show crowded scenes whole "
         "but cost speed; fewer leave some out."},
        {"speMeshesRead",
         "The most models read from the hard disk in one frame. More brings new scenery in sooner "
         "but can make the game stutter; fewer keeps it smooth while models appear later."},
        {"speMeshCache",
         "The memory kept for models, in bytes. A larger cache reads the hard disk less often but "
         "takes memory from the rest of the system."},
        {"speWindowRange",
         "How far you see through windows and doorways into the rooms beyond. A longer range shows "
         "more but costs speed."},
        {"speCameraZoom",
         "The camera's focal length: a larger value narrows the view, a smaller one widens it. A "
         "wider view shows more of the world and so costs speed."},
        {"speCameraDist",
         "How far behind your Avatar the camera stays. Farther shows more around you at a cost in "
         "speed; nearer gives a closer view."},
        {"cmbSpeakers",
         "The speakers or headphones the sound is mixed for. Choose what you have: surround sound "
         "suits surround speakers but slows the game down a lot."},
        {"speAngle",
         "The angle between your stereo speakers, in degrees, by which sounds are placed. Match it "
         "to where your speakers stand: a wider angle spreads sounds further apart."},
        {"speFrameUpdate",
         "How many frames pass before the places of sounds are updated. More frames save time but "
         "sounds lag behind what moves; fewer keep them exact."},
        {"speFallRate",
         "How quickly sounds grow quieter with distance. A larger value lets you hear things from "
         "farther away, so more sounds play at once and cost time."},
        {"speCDperFrame",
         "How much sound, in milliseconds, is read from the CD in each frame. More keeps music and "
         "speech from breaking up but can make the game stutter; less keeps frames smooth."},
        {"chkEAX",
         "Adds the sound card's room effects, such as echoes in caves, where the card has them. "
         "It costs speed and can garble sound, so it is best left off."},
        {"tbMaster",
         "The volume of all the game's sound; music and speech are mixed under it. Raising it "
         "makes everything louder, and Off silences the game."},
        {"tbMusic",
         "The volume of the music, under the master volume. Lower it to hear speech and effects "
         "better; Off silences the music."},
        {"tbSpeech",
         "The volume of spoken dialogue, under the master volume. Raise it when voices are lost "
         "under the music; Off silences speech."},
        {"chkSoundCache",
         "Keeps sounds in memory after they have played, so they need not be read again. Sounds "
         "start sooner, at the cost of the memory the cache takes."},
        {"chkPreallocBlocks",
         "Sets the cache's memory aside in blocks when the game starts. Caching is quicker and "
         "memory stays in one piece, but the memory is taken even while unused."},
        {"speSoundCacheSize",
         "The memory kept for cached sounds, in bytes. A larger cache reads sounds less often but "
         "takes memory from the rest of the game."},
        {"speDeadSoundCache",
         "How long an unused sound stays in the cache, in milliseconds. Longer means fewer reloads "
         "of sounds heard again, at a cost in memory."},
        {"chkAudioSpeech",
         "Plays the voices of conversations. Turn it off to read conversations in silence, with "
         "on-screen text."},
        {"chkOnscreentext",
         "Shows what is said in conversations as text on the screen. Turn it off to only hear the "
         "voices."},
        {"chkAvatarReplies",
         "Lets your Avatar speak the replies you choose in conversations. Turning it off skips "
         "them, so conversations go faster."},
        {"txtKeymap",
         "The keymap file in the game folder from which the game takes its key bindings. Another "
         "file changes which key does what; the keymap editor edits default.kmp."},
        {"chkQuickSpell",
         "Casts a spell that needs a target on whatever is under the cursor, without asking for "
         "the target first. Quicker in a fight, but a stray cursor picks the wrong target."},
        {"chkNoWindowskeys",
         "Keeps the Windows keys, Alt-Tab and Ctrl-Esc from taking you out of the game by "
         "accident. Turn it off to switch to other programs while you play."},
    };
    return texts;
}

QString optionHelp(const QString& control) {
    for (const OptionHelp& help : optionHelpTexts()) {
        if (control == QLatin1String(help.control))
            return QString::fromUtf8(help.text);
    }
    return QString();
}

QString optionHelpTable() {
    QString table = QStringLiteral("<table id=\"options\">\n"
                                   "<tr><th>Option</th><th>What it does</th></tr>\n");
    for (const CatalogueEntry& entry : optionsCatalogue())
        table +=
            QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                .arg(entryLabel(entry).toHtmlEscaped(), optionHelp(entry.control).toHtmlEscaped());
    return table + QStringLiteral("</table>\n");
}
