<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>OptionTabs</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Sound cache</source>
        <translation>Cache audio</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Dialogues</translation>
    </message>
</context>
<context>
    <name>OptionsCatalogue</name>
    <message>
        <source>Rasterizer : </source>
        <translation>Moteur de rendu : </translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Résolution : </translation>
    </message>
    <message>
        <source>Depth : </source>
        <translation>Profondeur : </translation>
    </message>
    <message>
        <source>Mip-mapping level :</source>
        <translation>Niveau de mip-mapping :</translation>
    </message>
    <message>
        <source>Use 16 bit textures (recommended)</source>
        <translation>Textures 16 bits (recommandé)</translation>
    </message>
    <message>
        <source>Use compressed textures (for S3 cards)</source>
        <translation>Textures compressées (cartes S3)</translation>
    </message>
    <message>
        <source>High-res sky (slows down game)</source>
        <translation>Ciel haute résolution (ralentit le jeu)</translation>
    </message>
    <message>
        <source>Object clipping distance (middle) :</source>
        <translation>Distance d&apos;affichage des objets (milieu) :</translation>
    </message>
    <message>
        <source>Terrain clipping distance (far) :</source>
        <translation>Distance d&apos;affichage du terrain (loin) :</translation>
    </message>
    <message>
        <source>Dungeon clipping distance :</source>
        <translation>Distance d&apos;affichage en donjon :</translation>
    </message>
    <message>
        <source>Particle flames</source>
        <translation>Flammes en particules</translation>
    </message>
    <message>
        <source>Poof particles optimization level : </source>
        <translation>Niveau d&apos;optimisation des particules Poof : </translation>
    </message>
    <message>
        <source>Object size :</source>
        <translation>Taille des objets :</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Light quality : </source>
        <translation>Qualité de l&apos;éclairage : </translation>
    </message>
    <message>
        <source>Maximum number of lights :</source>
        <translation>Nombre maximal de lumières :</translation>
    </message>
    <message>
        <source>Skip frames before update :</source>
        <translation>Images sautées avant mise à jour :</translation>
    </message>
    <message>
        <source>Light movement before update :</source>
        <translation>Déplacement de lumière avant mise à jour :</translation>
    </message>
    <message>
        <source>Allow flickering lights</source>
        <translation>Autoriser les lumières vacillantes</translation>
    </message>
    <message>
        <source>Max distance flickering effect :</source>
        <translation>Distance max. du vacillement :</translation>
    </message>
    <message>
        <source>Water shading</source>
        <translation>Ombrage de l&apos;eau</translation>
    </message>
    <message>
        <source>Trees shadows</source>
        <translation>Ombres des arbres</translation>
    </message>
    <message>
        <source>Unused surfaces stay in memory for </source>
        <translation>Les surfaces inutilisées restent en mémoire pendant </translation>
    </message>
    <message>
        <source>Surfaces pool size : </source>
        <translation>Taille de la réserve de surfaces : </translation>
    </message>
    <message>
        <source>Unused meshes stay in memory for </source>
        <translation>Les maillages inutilisés restent en mémoire pendant </translation>
    </message>
    <message>
        <source>Max amount of meshes per frame : </source>
        <translation>Nombre max. de maillages par image : </translation>
    </message>
    <message>
        <source>Max amount of meshes read from HD per frame : </source>
        <translation>Maillages max. lus sur le disque par image : </translation>
    </message>
    <message>
        <source>Meshes cache size (bytes) : </source>
        <translation>Taille du cache des maillages (octets) : </translation>
    </message>
    <message>
        <source>Windows view range : </source>
        <translation>Portée de vue par les fenêtres : </translation>
    </message>
    <message>
        <source>Camera focal length : </source>
        <translation>Focale de la caméra : </translation>
    </message>
    <message>
        <source>Camera distance from Avatar : </source>
        <translation>Distance caméra-Avatar : </translation>
    </message>
    <message>
        <source>Speaker configuration : </source>
        <translation>Configuration des haut-parleurs : </translation>
    </message>
    <message>
        <source>Angle of stereo speakers : </source>
        <translation>Angle des haut-parleurs stéréo : </translation>
    </message>
    <message>
        <source>Frames before sound update : </source>
        <translation>Images avant mise à jour du son : </translation>
    </message>
    <message>
        <source>Sounds fall rate : </source>
        <translation>Atténuation des sons : </translation>
    </message>
    <message>
        <source>Milliseconds per frame read from CD : </source>
        <translation>Millisecondes lues sur le CD par image : </translation>
    </message>
    <message>
        <source>EAX enabled (not recommended)</source>
        <translation>EAX activé (déconseillé)</translation>
    </message>
    <message>
        <source>Master volume : </source>
        <translation>Volume général : </translation>
    </message>
    <message>
        <source>Music volume : </source>
        <translation>Volume de la musique : </translation>
    </message>
    <message>
        <source>Speech volume : </source>
        <translation>Volume des voix : </translation>
    </message>
    <message>
        <source>Cache enabled</source>
        <translation>Cache activé</translation>
    </message>
    <message>
        <source>Use pre-allocated blocks for cache</source>
        <translation>Blocs préalloués pour le cache</translation>
    </message>
    <message>
        <source>Cache size (bytes) : </source>
        <translation>Taille du cache (octets) : </translation>
    </message>
    <message>
        <source>Cached sound expires after : </source>
        <translation>Un son en cache expire après : </translation>
    </message>
    <message>
        <source>Audio speech</source>
        <translation>Dialogues parlés</translation>
    </message>
    <message>
        <source>On-screen text</source>
        <translation>Texte à l&apos;écran</translation>
    </message>
    <message>
        <source>Avatar echoes responses</source>
        <translation>L&apos;Avatar prononce ses réponses</translation>
    </message>
    <message>
        <source>Keymap file :</source>
        <translation>Fichier de touches :</translation>
    </message>
    <message>
        <source>Quick spell targeting</source>
        <translation>Ciblage rapide des sorts</translation>
    </message>
    <message>
        <source>Disable Windows keys (Alt-Tab, Ctrl-Esc)</source>
        <translation>Désactiver les touches Windows (Alt-Tab, Ctrl-Échap)</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>images</translation>
    </message>
    <message>
        <source>world units</source>
        <translation>unités du monde</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>DirectX 7 (recommended)</source>
        <translation>DirectX 7 (recommandé)</translation>
    </message>
    <message>
        <source>Glide (for 3dfx cards)</source>
        <translation>Glide (cartes 3dfx)</translation>
    </message>
    <message>
        <source>DirectX 6</source>
        <translation>DirectX 6</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Highest detail level</source>
        <translation>Détail maximal</translation>
    </message>
    <message>
        <source>Medium detal level</source>
        <translation>Détail moyen</translation>
    </message>
    <message>
        <source>Low detail level</source>
        <translation>Détail faible</translation>
    </message>
    <message>
        <source>0 - none, best quality</source>
        <translation>0 - aucune, meilleure qualité</translation>
    </message>
    <message>
        <source>1 - non-critical calculated but transformed</source>
        <translation>1 - non critiques calculées mais transformées</translation>
    </message>
    <message>
        <source>2 - non-critical not calculated nor transformed</source>
        <translation>2 - non critiques ni calculées ni transformées</translation>
    </message>
    <message>
        <source>3 - non-critical cease incepting children</source>
        <translation>3 - non critiques sans nouvelles particules filles</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Médiocre</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>1 - Headphones</source>
        <translation>1 - Casque</translation>
    </message>
    <message>
        <source>2 - Mono</source>
        <translation>2 - Mono</translation>
    </message>
    <message>
        <source>3 - Quad</source>
        <translation>3 - Quadriphonie</translation>
    </message>
    <message>
        <source>4 - Stereo</source>
        <translation>4 - Stéréo</translation>
    </message>
    <message>
        <source>5 - Surround (slows down a lot)</source>
        <translation>5 - Surround (ralentit beaucoup)</translation>
    </message>
    <message>
        <source> Renderer </source>
        <translation> Rendu </translation>
    </message>
    <message>
        <source> Textures </source>
        <translation> Textures </translation>
    </message>
    <message>
        <source> Clipping planes </source>
        <translation> Distances d&apos;affichage </translation>
    </message>
    <message>
        <source> Poof </source>
        <translation> Poof </translation>
    </message>
    <message>
        <source> Culling </source>
        <translation> Élimination </translation>
    </message>
    <message>
        <source> Surfaces cache (D3D dead pool) </source>
        <translation> Cache des surfaces (dead pool D3D) </translation>
    </message>
    <message>
        <source> Mesh cache </source>
        <translation> Cache des maillages </translation>
    </message>
    <message>
        <source> Camera options </source>
        <translation> Options de la caméra </translation>
    </message>
    <message>
        <source> Other options </source>
        <translation> Autres options </translation>
    </message>
    <message>
        <source>Chooses the graphics interface the game draws its scenes with. Pick the one your card supports best: another may be slower or leave the game without a picture.</source>
        <translation>Choisit l&apos;interface graphique avec laquelle le jeu dessine ses scènes. Prenez celle que votre carte gère le mieux : une autre peut être plus lente ou laisser le jeu sans image.</translation>
    </message>
    <message>
        <source>The size of the game&apos;s screen in pixels. A larger screen is sharper but every frame takes longer to draw and needs more video memory.</source>
        <translation>La taille de l&apos;écran du jeu en pixels. Un écran plus grand est plus net, mais chaque image prend plus de temps à dessiner et demande plus de mémoire vidéo.</translation>
    </message>
    <message>
        <source>The bits of colour per pixel. 32 shades colours more smoothly at a cost in speed and video memory; 16 is faster.</source>
        <translation>Le nombre de bits de couleur par pixel. 32 donne des dégradés plus doux au prix de vitesse et de mémoire vidéo ; 16 est plus rapide.</translation>
    </message>
    <message>
        <source>How textures far from the camera are replaced by smaller copies of themselves. A higher detail level keeps distant surfaces sharp but costs speed; Off is fastest but distant textures shimmer.</source>
        <translation>Comment les textures éloignées de la caméra sont remplacées par des copies plus petites d&apos;elles-mêmes. Un niveau de détail plus élevé garde les surfaces lointaines nettes mais coûte de la vitesse ; Désactivé est le plus rapide, mais les textures lointaines scintillent.</translation>
    </message>
    <message>
        <source>Keeps textures in 16-bit colour, which halves their memory and speeds up drawing. Turning it off gives richer texture colours where the rasterizer allows it.</source>
        <translation>Garde les textures en couleurs 16 bits, ce qui divise leur mémoire par deux et accélère le dessin. Désactivée, l&apos;option donne des couleurs plus riches là où le moteur de rendu le permet.</translation>
    </message>
    <message>
        <source>Keeps textures compressed, the form some older cards draw directly, so more of them fit in video memory. Other cards may draw them wrongly, and some rasterizers cannot use it.</source>
        <translation>Garde les textures compressées, sous la forme que certaines cartes anciennes dessinent directement, pour en loger davantage en mémoire vidéo. D&apos;autres cartes peuvent mal les dessiner, et certains moteurs de rendu ne savent pas s&apos;en servir.</translation>
    </message>
    <message>
        <source>Draws the sky from a high-resolution texture. It looks finer but slows the game down, most on cards with little video memory.</source>
        <translation>Dessine le ciel à partir d&apos;une texture haute résolution. C&apos;est plus fin, mais le jeu ralentit, surtout sur les cartes à faible mémoire vidéo.</translation>
    </message>
    <message>
        <source>How far away objects are still drawn. A larger distance shows more of the world at once but slows every frame; a smaller one makes objects pop up closer to you.</source>
        <translation>Jusqu&apos;à quelle distance les objets sont encore dessinés. Une distance plus grande montre plus du monde à la fois mais ralentit chaque image ; une plus petite fait surgir les objets plus près de vous.</translation>
    </message>
    <message>
        <source>How far away the terrain is still drawn. Raising it shows more landscape at a cost in speed; lowering it is faster and brings the horizon closer.</source>
        <translation>Jusqu&apos;à quelle distance le terrain est encore dessiné. L&apos;augmenter montre plus de paysage au prix de la vitesse ; la réduire va plus vite et rapproche l&apos;horizon.</translation>
    </message>
    <message>
        <source>How far the game draws inside dungeons and buildings. A larger distance shows long halls whole but costs speed; a smaller one hides their far end.</source>
        <translation>Jusqu&apos;où le jeu dessine dans les donjons et les bâtiments. Une distance plus grande montre les longues salles en entier mais coûte de la vitesse ; une plus petite en cache le fond.</translation>
    </message>
    <message>
        <source>Draws fire as particles instead of flat pictures. Flames look livelier, but every fire in view costs drawing time.</source>
        <translation>Dessine le feu en particules plutôt qu&apos;en images plates. Les flammes sont plus vivantes, mais chaque feu visible coûte du temps de dessin.</translation>
    </message>
    <message>
        <source>How much work the game saves on particle effects (poofs) such as smoke and sparks. A higher level skips more of the less important particles: faster, but the effects look sparser.</source>
        <translation>Le travail que le jeu s&apos;épargne sur les effets de particules (poofs) comme la fumée et les étincelles. Un niveau plus élevé omet davantage de particules secondaires : plus rapide, mais les effets paraissent plus clairsemés.</translation>
    </message>
    <message>
        <source>Objects smaller than this are left out once they are far enough away. A larger size leaves out more, which is faster but empties the distance; a smaller one keeps detail at a cost in speed.</source>
        <translation>Les objets plus petits que cette taille sont omis dès qu&apos;ils sont assez loin. Une taille plus grande en omet davantage, ce qui est plus rapide mais vide le lointain ; une plus petite garde les détails au prix de la vitesse.</translation>
    </message>
    <message>
        <source>The distance from which small objects are left out. A larger distance keeps them in view longer but costs speed; a smaller one drops them sooner.</source>
        <translation>La distance à partir de laquelle les petits objets sont omis. Une distance plus grande les garde plus longtemps en vue mais coûte de la vitesse ; une plus petite les abandonne plus tôt.</translation>
    </message>
    <message>
        <source>How carefully the light on surfaces is worked out. Higher quality gives softer, truer lighting and costs speed; Poor is the fastest.</source>
        <translation>Le soin avec lequel la lumière sur les surfaces est calculée. Une qualité plus élevée donne un éclairage plus doux et plus juste et coûte de la vitesse ; Médiocre est la plus rapide.</translation>
    </message>
    <message>
        <source>The most light sources that shine at the same time. More lights make busy scenes truer but slower; fewer leave some torches and spells dark.</source>
        <translation>Le nombre maximal de sources de lumière allumées en même temps. Plus de lumières rendent les scènes chargées plus justes mais plus lentes ; moins laissent certaines torches et certains sorts dans le noir.</translation>
    </message>
    <message>
        <source>How many frames pass before the lighting is worked out again. More frames save time but light lags behind what moves; fewer keep it exact at a cost in speed.</source>
        <translation>Le nombre d&apos;images qui passent avant que l&apos;éclairage soit recalculé. Plus d&apos;images font gagner du temps, mais la lumière traîne derrière ce qui bouge ; moins la gardent exacte au prix de la vitesse.</translation>
    </message>
    <message>
        <source>How far a light must move before the lighting is worked out again. A larger distance saves time but lights jump; a smaller one lets them glide at a cost in speed.</source>
        <translation>La distance qu&apos;une lumière doit parcourir avant que l&apos;éclairage soit recalculé. Une distance plus grande fait gagner du temps, mais les lumières sautent ; une plus petite les fait glisser au prix de la vitesse.</translation>
    </message>
    <message>
        <source>Lets torches and fires flicker. It looks livelier, but every flickering light costs a little time in each frame.</source>
        <translation>Fait vaciller les torches et les feux. C&apos;est plus vivant, mais chaque lumière vacillante coûte un peu de temps à chaque image.</translation>
    </message>
    <message>
        <source>How far away lights still flicker. A larger distance keeps distant fires alive at a cost in speed; a smaller one holds them steady sooner.</source>
        <translation>Jusqu&apos;à quelle distance les lumières vacillent encore. Une distance plus grande garde vivants les feux lointains au prix de la vitesse ; une plus petite les fige plus tôt.</translation>
    </message>
    <message>
        <source>Shades water with moving light. Water looks finer but costs speed wherever much of it is in view.</source>
        <translation>Ombre l&apos;eau d&apos;une lumière mouvante. L&apos;eau est plus belle, mais cela coûte de la vitesse partout où on en voit beaucoup.</translation>
    </message>
    <message>
        <source>Lets trees cast shadows on the ground. It looks more natural but slows down scenes with many trees.</source>
        <translation>Fait projeter aux arbres leur ombre sur le sol. C&apos;est plus naturel, mais cela ralentit les scènes très boisées.</translation>
    </message>
    <message>
        <source>How many frames an unused drawing surface stays in video memory before it is freed. Longer spares the time to make it again when you look back, but holds more memory.</source>
        <translation>Le nombre d&apos;images pendant lesquelles une surface de dessin inutilisée reste en mémoire vidéo avant d&apos;être libérée. Plus longtemps épargne le temps de la recréer quand vous regardez en arrière, mais occupe plus de mémoire.</translation>
    </message>
    <message>
        <source>How many unused surfaces the pool keeps at most. A larger pool saves time when a scene comes back but takes more video memory; a smaller one frees memory sooner.</source>
        <translation>Le nombre maximal de surfaces inutilisées que garde la réserve. Une réserve plus grande fait gagner du temps quand une scène revient mais prend plus de mémoire vidéo ; une plus petite libère la mémoire plus tôt.</translation>
    </message>
    <message>
        <source>How many frames an unused model stays in memory before it is dropped. Longer means fewer reloads when you turn round, at a cost in memory.</source>
        <translation>Le nombre d&apos;images pendant lesquelles un modèle inutilisé reste en mémoire avant d&apos;être abandonné. Plus longtemps veut dire moins de rechargements quand vous vous retournez, au prix de la mémoire.</translation>
    </message>
    <message>
        <source>The most copies of one model drawn in a frame. More copies show crowded scenes whole but cost speed; fewer leave some out.</source>
        <translation>Le nombre maximal de copies d&apos;un même modèle dessinées dans une image. Plus de copies montrent les scènes chargées en entier mais coûtent de la vitesse ; moins en omettent certaines.</translation>
    </message>
    <message>
        <source>The most models read from the hard disk in one frame. More brings new scenery in sooner but can make the game stutter; fewer keeps it smooth while models appear later.</source>
        <translation>Le nombre maximal de modèles lus sur le disque dur en une image. Plus fait apparaître le décor plus tôt mais peut faire saccader le jeu ; moins le garde fluide, mais les modèles apparaissent plus tard.</translation>
    </message>
    <message>
        <source>The memory kept for models, in bytes. A larger cache reads the hard disk less often but takes memory from the rest of the system.</source>
        <translation>La mémoire réservée aux modèles, en octets. Un cache plus grand lit moins souvent le disque dur mais prend de la mémoire au reste du système.</translation>
    </message>
    <message>
        <source>How far you see through windows and doorways into the rooms beyond. A longer range shows more but costs speed.</source>
        <translation>Jusqu&apos;où vous voyez, par les fenêtres et les portes, dans les pièces au-delà. Une portée plus longue montre davantage mais coûte de la vitesse.</translation>
    </message>
    <message>
        <source>The camera&apos;s focal length: a larger value narrows the view, a smaller one widens it. A wider view shows more of the world and so costs speed.</source>
        <translation>La focale de la caméra : une valeur plus grande resserre la vue, une plus petite l&apos;élargit. Une vue plus large montre plus du monde et coûte donc de la vitesse.</translation>
    </message>
    <message>
        <source>How far behind your Avatar the camera stays. Farther shows more around you at a cost in speed; nearer gives a closer view.</source>
        <translation>La distance à laquelle la caméra suit votre Avatar. Plus loin montre plus de choses autour de vous au prix de la vitesse ; plus près donne une vue rapprochée.</translation>
    </message>
    <message>
        <source>The speakers or headphones the sound is mixed for. Choose what you have: surround sound suits surround speakers but slows the game down a lot.</source>
        <translation>Les haut-parleurs ou le casque pour lesquels le son est mixé. Choisissez ce que vous avez : le surround convient aux enceintes surround mais ralentit beaucoup le jeu.</translation>
    </message>
    <message>
        <source>The angle between your stereo speakers, in degrees, by which sounds are placed. Match it to where your speakers stand: a wider angle spreads sounds further apart.</source>
        <translation>L&apos;angle entre vos haut-parleurs stéréo, en degrés, d&apos;après lequel les sons sont placés. Réglez-le selon la place de vos haut-parleurs : un angle plus large écarte davantage les sons.</translation>
    </message>
    <message>
        <source>How many frames pass before the places of sounds are updated. More frames save time but sounds lag behind what moves; fewer keep them exact.</source>
        <translation>Le nombre d&apos;images qui passent avant que la position des sons soit mise à jour. Plus d&apos;images font gagner du temps, mais les sons traînent derrière ce qui bouge ; moins les gardent exacts.</translation>
    </message>
    <message>
        <source>How quickly sounds grow quieter with distance. A larger value lets you hear things from farther away, so more sounds play at once and cost time.</source>
        <translation>La rapidité avec laquelle les sons faiblissent avec la distance. Une valeur plus grande vous fait entendre les choses de plus loin, donc plus de sons jouent à la fois et coûtent du temps.</translation>
    </message>
    <message>
        <source>How much sound, in milliseconds, is read from the CD in each frame. More keeps music and speech from breaking up but can make the game stutter; less keeps frames smooth.</source>
        <translation>La durée de son, en millisecondes, lue sur le CD à chaque image. Plus empêche la musique et les voix de se hacher mais peut faire saccader le jeu ; moins garde les images fluides.</translation>
    </message>
    <message>
        <source>Adds the sound card&apos;s room effects, such as echoes in caves, where the card has them. It costs speed and can garble sound, so it is best left off.</source>
        <translation>Ajoute les effets de salle de la carte son, comme l&apos;écho dans les grottes, si la carte en dispose. Cela coûte de la vitesse et peut brouiller le son : mieux vaut le laisser désactivé.</translation>
    </message>
    <message>
        <source>The volume of all the game&apos;s sound; music and speech are mixed under it. Raising it makes everything louder, and Off silences the game.</source>
        <translation>Le volume de tous les sons du jeu ; la musique et les voix sont mixées en dessous. Le monter rend tout plus fort, et Muet rend le jeu silencieux.</translation>
    </message>
    <message>
        <source>The volume of the music, under the master volume. Lower it to hear speech and effects better; Off silences the music.</source>
        <translation>Le volume de la musique, sous le volume général. Baissez-le pour mieux entendre les voix et les effets ; Muet coupe la musique.</translation>
    </message>
    <message>
        <source>The volume of spoken dialogue, under the master volume. Raise it when voices are lost under the music; Off silences speech.</source>
        <translation>Le volume des dialogues parlés, sous le volume général. Montez-le quand les voix se perdent sous la musique ; Muet coupe les voix.</translation>
    </message>
    <message>
        <source>Keeps sounds in memory after they have played, so they need not be read again. Sounds start sooner, at the cost of the memory the cache takes.</source>
        <translation>Garde les sons en mémoire après leur lecture, pour ne pas avoir à les relire. Les sons démarrent plus tôt, au prix de la mémoire qu&apos;occupe le cache.</translation>
    </message>
    <message>
        <source>Sets the cache&apos;s memory aside in blocks when the game starts. Caching is quicker and memory stays in one piece, but the memory is taken even while unused.</source>
        <translation>Réserve la mémoire du cache par blocs au démarrage du jeu. La mise en cache est plus rapide et la mémoire reste d&apos;un seul tenant, mais elle est prise même inutilisée.</translation>
    </message>
    <message>
        <source>The memory kept for cached sounds, in bytes. A larger cache reads sounds less often but takes memory from the rest of the game.</source>
        <translation>La mémoire réservée aux sons en cache, en octets. Un cache plus grand relit moins souvent les sons mais prend de la mémoire au reste du jeu.</translation>
    </message>
    <message>
        <source>How long an unused sound stays in the cache, in milliseconds. Longer means fewer reloads of sounds heard again, at a cost in memory.</source>
        <translation>La durée pendant laquelle un son inutilisé reste en cache, en millisecondes. Plus longtemps veut dire moins de rechargements des sons réentendus, au prix de la mémoire.</translation>
    </message>
    <message>
        <source>Plays the voices of conversations. Turn it off to read conversations in silence, with on-screen text.</source>
        <translation>Fait entendre les voix des dialogues. Désactivez-le pour lire les dialogues en silence, avec le texte à l&apos;écran.</translation>
    </message>
    <message>
        <source>Shows what is said in conversations as text on the screen. Turn it off to only hear the voices.</source>
        <translation>Affiche à l&apos;écran le texte de ce qui se dit dans les dialogues. Désactivez-le pour n&apos;entendre que les voix.</translation>
    </message>
    <message>
        <source>Lets your Avatar speak the replies you choose in conversations. Turning it off skips them, so conversations go faster.</source>
        <translation>Fait prononcer à votre Avatar les réponses que vous choisissez dans les dialogues. Désactivé, il les passe, et les dialogues vont plus vite.</translation>
    </message>
    <message>
        <source>The keymap file in the game folder from which the game takes its key bindings. Another file changes which key does what; the keymap editor edits default.kmp.</source>
        <translation>Le fichier de touches du dossier du jeu d&apos;où le jeu tire ses raccourcis. Un autre fichier change ce que fait chaque touche ; l&apos;éditeur de touches modifie default.kmp.</translation>
    </message>
    <message>
        <source>Casts a spell that needs a target on whatever is under the cursor, without asking for the target first. Quicker in a fight, but a stray cursor picks the wrong target.</source>
        <translation>Lance un sort qui demande une cible sur ce qui se trouve sous le curseur, sans demander d&apos;abord la cible. Plus rapide en combat, mais un curseur mal placé choisit la mauvaise cible.</translation>
    </message>
    <message>
        <source>Keeps the Windows keys, Alt-Tab and Ctrl-Esc from taking you out of the game by accident. Turn it off to switch to other programs while you play.</source>
        <translation>Empêche les touches Windows, Alt-Tab et Ctrl-Échap de vous faire sortir du jeu par mégarde. Désactivez-le pour passer à d&apos;autres programmes pendant que vous jouez.</translation>
    </message>
</context>
<context>
    <name>binder::Form1</name>
    <message>
        <source>GRV Keymap Editor</source>
        <translation>Éditeur de touches GRV</translation>
    </message>
    <message>
        <source>Gravenmoor Keymap Editor</source>
        <translation>Éditeur de touches de Gravenmoor</translation>
    </message>
    <message>
        <source>Free keymap tool for Gravenmoor players</source>
        <translation>Outil libre de touches pour les joueurs de Gravenmoor</translation>
    </message>
    <message>
        <source>Section : </source>
        <translation>Section : </translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify action</source>
        <translation>Changer l&apos;action</translation>
    </message>
    <message>
        <source>Delete hotkey</source>
        <translation>Supprimer la touche</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save &amp;&amp; exit</source>
        <translation>Enregistrer &amp;&amp; quitter</translation>
    </message>
    <message>
        <source>Do you really want to delete this keystroke?<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Voulez-vous vraiment supprimer ce raccourci ?<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>GRV Keymap settings saved ok on file : default.kmp</source>
        <translation>Touches GRV bien enregistrées dans le fichier : default.kmp</translation>
    </message>
</context>
<context>
    <name>binder::Form2</name>
    <message>
        <source>Add / modify hotkey</source>
        <translation>Ajouter / modifier une touche</translation>
    </message>
    <message>
        <source>Choose hotkey : </source>
        <translation>Choisissez la touche : </translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Choose action : </source>
        <translation>Choisissez l&apos;action : </translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select an action.</source>
        <translation>Choisissez une action.</translation>
    </message>
    <message>
        <source>Hotkey already in use. Choose another one or delete the previous</source>
        <translation>Touche déjà utilisée. Choisissez-en une autre ou supprimez l&apos;ancienne</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>binder::HotkeyCatalogue</name>
    <message>
        <source>Movement</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Keymap shortcuts</source>
        <translation>Raccourcis de touches</translation>
    </message>
    <message>
        <source>Bug corrections</source>
        <translation>Corrections de bugs</translation>
    </message>
    <message>
        <source>Cheating</source>
        <translation>Triche</translation>
    </message>
</context>
<context>
    <name>launch::Form1</name>
    <message>
        <source>Gravenmoor Starter</source>
        <translation>Lanceur Gravenmoor</translation>
    </message>
    <message>
        <source>Gravenmoor Starter </source>
        <translation>Lanceur Gravenmoor </translation>
    </message>
    <message>
        <source>Gravenmoor tools, free for every player.</source>
        <translation>Outils Gravenmoor, libres pour tous les joueurs.</translation>
    </message>
    <message>
        <source>Start Gravenmoor</source>
        <translation>Lancer Gravenmoor</translation>
    </message>
    <message>
        <source>Set GRV folder</source>
        <translation>Choisir le dossier GRV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Reboot now ?</source>
        <translation>Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Select GRV Folder</source>
        <translation>Sélectionnez le dossier GRV</translation>
    </message>
</context>
<context>
    <name>tuner::GraphicsPresets</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Send your preset !</source>
        <translation>Envoyez votre préréglage !</translation>
    </message>
</context>
<context>
    <name>tuner::SystemTuningPage</name>
    <message>
        <source>Hard disk</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Autorun programs</source>
        <translation>Programmes au démarrage</translation>
    </message>
    <message>
        <source>Autorun services</source>
        <translation>Services au démarrage</translation>
    </message>
    <message>
        <source>Virtual memory</source>
        <translation>Mémoire virtuelle</translation>
    </message>
    <message>
        <source>Scan and defrag your HD regularly : </source>
        <translation>Analysez et défragmentez souvent votre disque : </translation>
    </message>
    <message>
        <source>Launch Scandisk</source>
        <translation>Lancer Scandisk</translation>
    </message>
    <message>
        <source>Launch Defrag</source>
        <translation>Lancer Defrag</translation>
    </message>
    <message>
        <source> HD Cache </source>
        <translation> Cache disque </translation>
    </message>
    <message>
        <source>Decrease values to gain memory, increase to gain HD performance.</source>
        <translation>Baissez les valeurs pour gagner de la mémoire, montez-les pour accélérer le disque.</translation>
    </message>
    <message>
        <source>Recommended for your setup :</source>
        <translation>Recommandé pour votre système :</translation>
    </message>
    <message>
        <source>Chunk size :</source>
        <translation>Taille des blocs :</translation>
    </message>
    <message>
        <source>Max disk cache :</source>
        <translation>Cache disque max. :</translation>
    </message>
    <message>
        <source>Min disk cache :</source>
        <translation>Cache disque min. :</translation>
    </message>
    <message>
        <source>Restore previous</source>
        <translation>Valeurs précédentes</translation>
    </message>
    <message>
        <source>These changes will need a restart to take effect.</source>
        <translation>Ces changements prendront effet après un redémarrage.</translation>
    </message>
    <message>
        <source>You should activate DMA for all your hard disks if supported.</source>
        <translation>Activez le DMA sur tous vos disques durs qui le permettent.</translation>
    </message>
    <message>
        <source>You can free up some memory by removing auto-startup programs : </source>
        <translation>Vous pouvez libérer de la mémoire en retirant des programmes lancés au démarrage : </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet !!!</source>
        <translation>Désolé, pas encore disponible !</translation>
    </message>
    <message>
        <source>You can improve your performance by setting appropriately the virtual memory : </source>
        <translation>Vous pouvez gagner en performances en réglant bien la mémoire virtuelle : </translation>
    </message>
    <message>
        <source>- set Manual  ;</source>
        <translation>- choisissez Manuel ;</translation>
    </message>
    <message>
        <source>- specify Maximum and Minimum the same size (approx. twice your RAM amount);</source>
        <translation>- donnez la même taille au maximum et au minimum (environ deux fois votre RAM) ;</translation>
    </message>
    <message>
        <source>You should also :</source>
        <translation>Vous devriez aussi :</translation>
    </message>
    <message>
        <source>- put the paging file on another drive ; </source>
        <translation>- placer le fichier d&apos;échange sur un autre lecteur ; </translation>
    </message>
    <message>
        <source>Open Control panel</source>
        <translation>Ouvrir le Panneau de configuration</translation>
    </message>
</context>
<context>
    <name>tuner::frmGRV</name>
    <message>
        <source>Gravenmoor Game Options &amp; Tweaks - v.0.6 - </source>
        <translation>Gravenmoor Options du jeu et réglages - v.0.6 - </translation>
    </message>
    <message>
        <source>by the Gravenmoor tools team</source>
        <translation>par l&apos;équipe des outils Gravenmoor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>System optimizations</source>
        <translation>Optimisations système</translation>
    </message>
    <message>
        <source>Video configuration</source>
        <translation>Configuration vidéo</translation>
    </message>
    <message>
        <source>Sound configuration</source>
        <translation>Configuration audio</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Gravenmoor folder :</source>
        <translation>Dossier de Gravenmoor :</translation>
    </message>
    <message>
        <source>Set the correct folder of Gravenmoor.</source>
        <translation>Indiquez le bon dossier de Gravenmoor.</translation>
    </message>
    <message>
        <source> Tools </source>
        <translation> Outils </translation>
    </message>
    <message>
        <source>Backup INI file</source>
        <translation>Sauvegarder l&apos;INI</translation>
    </message>
    <message>
        <source> About </source>
        <translation> À propos </translation>
    </message>
    <message>
        <source>This program is designed to work with 1.19 patch.</source>
        <translation>Ce programme est conçu pour le patch 1.19.</translation>
    </message>
    <message>
        <source>You can drop me a line at : </source>
        <translation>Vous pouvez m&apos;écrire à : </translation>
    </message>
    <message>
        <source>Suggestions &amp; critiques are welcome!</source>
        <translation>Suggestions et critiques bienvenues !</translation>
    </message>
    <message>
        <source> Graphics presets </source>
        <translation> Préréglages graphiques </translation>
    </message>
    <message>
        <source>These options may affect and hinder gameplay.</source>
        <translation>Ces options peuvent modifier et gêner le jeu.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Launch Keymap editor</source>
        <translation>Éditer les touches</translation>
    </message>
    <message>
        <source>Arrows sensitivity : </source>
        <translation>Sensibilité des flèches : </translation>
    </message>
    <message>
        <source>No misc options have not been implemented yet!</source>
        <translation>Aucune option diverse n&apos;existe encore !</translation>
    </message>
    <message>
        <source>if you have any suggestion, please drop me a line at</source>
        <translation>pour toute suggestion, écrivez-moi à</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Keymaps|*.kmp|All files|*.*</source>
        <translation>Fichiers de touches|*.kmp|Tous les fichiers|*.*</translation>
    </message>
</context>
<context>
    <name>tuner::frmSavePreset</name>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Save options of the following pages : </source>
        <translation>Enregistrer les options des pages suivantes : </translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Preset name : </source>
        <translation>Nom du préréglage : </translation>
    </message>
    <message>
        <source>Author / notes : </source>
        <translation>Auteur / notes : </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
