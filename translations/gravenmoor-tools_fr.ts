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
    <name>AutostartEntry</name>
    <message>
        <source>%1 already exists and was not made by this program: move it away, then try again.</source>
        <translation>%1 existe déjà et n&apos;a pas été créé par ce programme&#xa0;: déplacez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>The next login cannot be armed: the starter cannot tell which folder it was started from.</source>
        <translation>La prochaine connexion ne peut pas être préparée&#xa0;: le lanceur ne sait pas de quel dossier il a été lancé.</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be removed: delete it yourself, or the starter opens at every login.</source>
        <translation>L&apos;entrée de démarrage automatique %1 n&apos;a pas pu être retirée&#xa0;: supprimez-la vous-même, sinon le lanceur s&apos;ouvrira à chaque connexion.</translation>
    </message>
    <message>
        <source>The link %1 could not be removed: delete it yourself.</source>
        <translation>Le lien %1 n&apos;a pas pu être retiré&#xa0;: supprimez-le vous-même.</translation>
    </message>
    <message>
        <source>The next login cannot be armed from %1: the folder&apos;s name is not valid UTF-8, which autostart entries require. Move the starter to another folder, then try again.</source>
        <translation>La prochaine connexion ne peut pas être préparée depuis %1&#xa0;: le nom du dossier n&apos;est pas en UTF-8 valide, ce qu&apos;exigent les entrées de démarrage automatique. Déplacez le lanceur dans un autre dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>The next login cannot be armed from %1: desktops do not run a program from there, nor from %2, where a link to it would go. Move the starter to another folder, then try again.</source>
        <translation>La prochaine connexion ne peut pas être préparée depuis %1&#xa0;: les bureaux ne lancent aucun programme depuis cet endroit, ni depuis %2, où irait un lien vers lui. Déplacez le lanceur dans un autre dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>GRVLaunch cannot be armed from %1: start it from its installed folder.</source>
        <translation>GRVLaunch ne peut pas préparer le démarrage depuis %1&#xa0;: lancez-le depuis son dossier d&apos;installation.</translation>
    </message>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossible de retirer %1</translation>
    </message>
    <message>
        <source>Unable to remove HKEY_CURRENT_USER\%1</source>
        <translation>Impossible de retirer HKEY_CURRENT_USER\%1</translation>
    </message>
    <message>
        <source>Changes system.ini: see Help to undo.</source>
        <translation>Modifie system.ini&#xa0;: voir l&apos;aide pour annuler.</translation>
    </message>
    <message>
        <source>Changes the registry: see Help to undo.</source>
        <translation>Modifie le registre&#xa0;: voir l&apos;aide pour annuler.</translation>
    </message>
</context>
<context>
    <name>BuiltinPresets</name>
    <message>
        <source>Game defaults</source>
        <translation>Valeurs du jeu</translation>
    </message>
    <message>
        <source>Every video option as the game sets it when options.ini does not name it.</source>
        <translation>Chaque option vidéo telle que le jeu la règle quand options.ini ne la mentionne pas.</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Le plus rapide</translation>
    </message>
    <message>
        <source>For slow machines: every video option at its fastest.
The camera is left as it is.</source>
        <translation>Pour les machines lentes&#xa0;: chaque option vidéo à son réglage le plus rapide.
La caméra reste telle quelle.</translation>
    </message>
    <message>
        <source>Best looking</source>
        <translation>Le plus beau</translation>
    </message>
    <message>
        <source>For fast machines: every video option at its best looking.
The camera is left as it is.</source>
        <translation>Pour les machines rapides&#xa0;: chaque option vidéo à son plus beau réglage.
La caméra reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>CatalogueCodecs</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>for which the list has no item</source>
        <translation>que la liste ne propose pas</translation>
    </message>
    <message>
        <source>which is neither 1 (on) nor 0 (off)</source>
        <translation>qui n&apos;est ni 1 (activé) ni 0 (désactivé)</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>which is not a whole number</source>
        <translation>qui n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>beyond the slider&apos;s 0 to 100</source>
        <translation>hors des 0 à 100 du curseur</translation>
    </message>
    <message>
        <source>which is not one of the list&apos;s resolutions</source>
        <translation>qui n&apos;est pas une des résolutions de la liste</translation>
    </message>
    <message>
        <source>longer than the field shows</source>
        <translation>plus long que ce qu&apos;affiche le champ</translation>
    </message>
</context>
<context>
    <name>CatalogueValues</name>
    <message>
        <source>options.ini holds %1, %2; a save keeps it unless you change this option.</source>
        <translation>options.ini contient %1, %2&#xa0;; un enregistrement le conserve tant que vous ne changez pas cette option.</translation>
    </message>
</context>
<context>
    <name>ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>What a save would change in options.ini:</source>
        <translation>Ce qu&apos;un enregistrement changerait dans options.ini&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>&amp;Annuler cette modification</translation>
    </message>
    <message>
        <source>The chosen option takes the value options.ini holds again.</source>
        <translation>L&apos;option choisie reprend la valeur que contient options.ini.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>There is no options.ini yet: a save creates it with every option.</source>
        <translation>Il n&apos;y a pas encore d&apos;options.ini&#xa0;: un enregistrement la crée avec toutes les options.</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Aucune modification.</translation>
    </message>
    <message>
        <source>Undone: %1 back to %2.</source>
        <translation>Annulé&#xa0;: %1 revient à %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <comment>option: in the file → shown</comment>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not available on this system.</source>
        <translation>%1 n&apos;est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>Cannot start %1: the folder %2 does not exist.</source>
        <translation>Impossible de lancer %1&#xa0;: le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such file.</source>
        <translation>Impossible de lancer %1&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Wine is needed to start %1: install the package wine.</source>
        <translation>Wine est nécessaire pour lancer %1&#xa0;: installez le paquet wine.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be removed from %2: %3.</source>
        <translation>%1 ne peut pas être retiré de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>No effect on this Windows.</source>
        <translation>Sans effet sur ce Windows.</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such file</source>
        <translation>Impossible de lancer %1&#xa0;: ce fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>Gravenmoor folder :</source>
        <translation>Dossier de Gravenmoor&#xa0;:</translation>
    </message>
    <message>
        <source>Browse for the Gravenmoor folder</source>
        <translation>Chercher le dossier de Gravenmoor</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Installs...</source>
        <translation>Installations...</translation>
    </message>
    <message>
        <source>Choose among the game&apos;s installs</source>
        <translation>Choisir parmi les installations du jeu</translation>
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
        <translation>Vous pouvez m&apos;écrire à&#xa0;: </translation>
    </message>
    <message>
        <source>Suggestions &amp; critiques are welcome!</source>
        <translation>Suggestions et critiques bienvenues&#xa0;!</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>DefaultMarks</name>
    <message>
        <source>Differs from the game&apos;s default: %1</source>
        <translation>Diffère de la valeur du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Differs from the game&apos;s default: %1.</source>
        <translation>Diffère de la valeur du jeu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s default.</source>
        <translation>La valeur du jeu.</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>FindGameReport</name>
    <message>
        <source>registry.ini %1: no Install Path in [%2]</source>
        <translation>registry.ini %1&#xa0;: pas d&apos;Install Path dans [%2]</translation>
    </message>
    <message>
        <source>registry.ini %1: no such file</source>
        <translation>registry.ini %1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Dossier du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Prefix: %1</source>
        <translation>Préfixe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Also found: %1 (prefix %2)</source>
        <translation>Trouvé aussi&#xa0;: %1 (préfixe %2)</translation>
    </message>
    <message>
        <source>no Install Path</source>
        <translation>pas d&apos;Install Path</translation>
    </message>
    <message>
        <source> (no folder)</source>
        <translation> (pas de dossier)</translation>
    </message>
    <message>
        <source> (listed above)</source>
        <translation> (déjà cité)</translation>
    </message>
    <message>
        <source>%1: no Install Path</source>
        <translation>%1&#xa0;: pas d&apos;Install Path</translation>
    </message>
</context>
<context>
    <name>GameInstallChooser</name>
    <message>
        <source>Choose the game&apos;s folder</source>
        <translation>Choisissez le dossier du jeu</translation>
    </message>
    <message>
        <source>The game is installed in more than one place. Choose the one to use:</source>
        <translation>Le jeu est installé à plusieurs endroits. Choisissez celui à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column name, cell</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>%1 ignored: not an absolute path, as Wine needs</source>
        <translation>%1 ignoré&#xa0;: pas un chemin absolu, comme Wine l&apos;exige</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>looked at already</source>
        <translation>déjà examiné</translation>
    </message>
    <message>
        <source>not a Wine prefix (no user.reg or system.reg)</source>
        <translation>pas un préfixe Wine (ni user.reg ni system.reg)</translation>
    </message>
    <message>
        <source>not a Wine prefix (no drive_c)</source>
        <translation>pas un préfixe Wine (pas de drive_c)</translation>
    </message>
    <message>
        <source>skipped: larger than %1 MiB</source>
        <translation>ignoré&#xa0;: plus de %1 Mio</translation>
    </message>
    <message>
        <source>no Install Path in [%1] of user.reg or system.reg</source>
        <translation>pas d&apos;Install Path dans [%1] de user.reg ou system.reg</translation>
    </message>
    <message>
        <source>Install Path &quot;%1&quot; in %2 is no Windows folder</source>
        <translation>Install Path «&#xa0;%1&#xa0;» dans %2 n&apos;est pas un dossier Windows</translation>
    </message>
    <message>
        <source>Install Path %1 in %2 is %3: no such folder</source>
        <translation>Install Path %1 dans %2 est %3&#xa0;: dossier introuvable</translation>
    </message>
    <message>
        <source>the game: Install Path %1 in %2 is %3</source>
        <translation>le jeu&#xa0;: Install Path %1 dans %2 est %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>skipped: larger than 1 MiB</source>
        <translation>ignoré&#xa0;: plus de 1 Mio</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>library %1 ignored: not an absolute path</source>
        <translation>bibliothèque %1 ignorée&#xa0;: pas un chemin absolu</translation>
    </message>
    <message>
        <source>no custom_bottles_path</source>
        <translation>pas de custom_bottles_path</translation>
    </message>
    <message>
        <source>no prefix of game:</source>
        <translation>pas de prefix sous game:</translation>
    </message>
    <message>
        <source>no winePrefix</source>
        <translation>pas de winePrefix</translation>
    </message>
    <message>
        <source>Windows: no Wine prefixes are looked through</source>
        <translation>Windows&#xa0;: aucun préfixe Wine n&apos;est examiné</translation>
    </message>
</context>
<context>
    <name>GameTrial</name>
    <message>
        <source>The game is already running with the settings you are trying. When it ends, GRVTuner asks whether to keep them.</source>
        <translation>Le jeu tourne déjà avec les réglages que vous essayez. À sa fin, GRVTuner demandera s&apos;il faut les garder.</translation>
    </message>
    <message>
        <source>Gravenmoor is already running from this folder. Try the settings once it has ended.</source>
        <translation>Gravenmoor tourne déjà depuis ce dossier. Essayez les réglages une fois le jeu terminé.</translation>
    </message>
    <message>
        <source>Another GRVTuner is trying settings in this folder. Try yours once it has asked about them.</source>
        <translation>Un autre GRVTuner essaie des réglages dans ce dossier. Essayez les vôtres quand il aura posé sa question.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>Le jeu est terminé.</translation>
    </message>
    <message>
        <source>The game is still running. Close GRVTuner anyway? Its next start asks whether to keep the settings you tried.</source>
        <translation>Le jeu tourne encore. Fermer GRVTuner quand même&#xa0;? Au prochain démarrage, il demandera s&apos;il faut garder les réglages essayés.</translation>
    </message>
    <message>
        <source>You kept the settings you tried.</source>
        <translation>Vous avez gardé les réglages essayés.</translation>
    </message>
    <message>
        <source>Another program wrote options.ini just as the settings from before the try were being put back, so what it wrote was left in place. GRVTuner asks again when it next loads this folder.</source>
        <translation>Un autre programme a écrit options.ini au moment où les réglages d&apos;avant l&apos;essai étaient remis en place&#xa0;; ce qu&apos;il a écrit a donc été laissé. GRVTuner redemandera au prochain chargement de ce dossier.</translation>
    </message>
    <message>
        <source>options.ini is back as it was before the try.</source>
        <translation>options.ini est revenu à son état d&apos;avant l&apos;essai.</translation>
    </message>
</context>
<context>
    <name>GraphicsPresets</name>
    <message>
        <source>Preset notes and changes</source>
        <translation>Notes et modifications du préréglage</translation>
    </message>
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
        <translation>Envoyez votre préréglage&#xa0;!</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Détails...</translation>
    </message>
    <message>
        <source>This preset cannot be read: %1.</source>
        <translation>Ce préréglage ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This preset holds no options to load.</source>
        <translation>Ce préréglage ne contient aucune option à charger.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <comment>option: now → after Load</comment>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>Matches the current settings.</source>
        <translation>Correspond aux réglages actuels.</translation>
    </message>
    <message>
        <source>Would change:</source>
        <translation>Changerait&#xa0;:</translation>
    </message>
    <message>
        <source>%1 loaded: 1 option changed.</source>
        <translation>%1 chargé&#xa0;: 1 option modifiée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 loaded: %n options changed.</source>
        <translation>
            <numerusform>%1 chargé&#xa0;: %n option modifiée.</numerusform>
            <numerusform>%1 chargé&#xa0;: %n options modifiées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset details</source>
        <translation>Détails du préréglage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Preset details: %1</source>
        <translation>Détails du préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is a built-in preset: choose another name.</source>
        <translation>%1 est un préréglage intégré&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose another name.</source>
        <translation>%1 est un dossier&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Replace the preset %1?</source>
        <translation>Remplacer le préréglage %1&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>The preset %1 is too large to send by e-mail; attach the file %2 instead.</source>
        <translation>Le préréglage %1 est trop gros pour être envoyé par courriel&#xa0;; joignez plutôt le fichier %2.</translation>
    </message>
    <message>
        <source>No mail program could be started to send the preset %1. Its file is %2: attach it to a mail to %3.</source>
        <translation>Aucun logiciel de courrier n&apos;a pu être lancé pour envoyer le préréglage %1. Son fichier est %2&#xa0;: joignez-le à un courriel à %3.</translation>
    </message>
</context>
<context>
    <name>HotkeyCatalogue</name>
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
    <name>HotkeyComposer</name>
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
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Choose the keymap file</source>
        <translation>Choisir le fichier de touches</translation>
    </message>
    <message>
        <source>Launch Keymap editor</source>
        <translation>Éditer les touches</translation>
    </message>
    <message>
        <source>Arrows sensitivity : </source>
        <translation>Sensibilité des flèches&#xa0;: </translation>
    </message>
    <message>
        <source>this page</source>
        <translation>cette page</translation>
    </message>
    <message>
        <source>Keymaps|*.kmp|All files|*.*</source>
        <translation>Fichiers de touches|*.kmp|Tous les fichiers|*.*</translation>
    </message>
</context>
<context>
    <name>KeymapWorkingCopy</name>
    <message>
        <source>No game folder is set. %1 GRVTuner --find-game lists the places looked at.</source>
        <translation>Aucun dossier de jeu n&apos;est défini. %1 GRVTuner --find-game liste les endroits examinés.</translation>
    </message>
    <message>
        <source>The game folder %1 does not exist (see Help to set the right one).</source>
        <translation>Le dossier de jeu %1 n&apos;existe pas (voir l&apos;aide pour indiquer le bon).</translation>
    </message>
    <message>
        <source>The keymap %1 is already open in another window.</source>
        <translation>Le fichier de touches %1 est déjà ouvert dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>The keymap %1 cannot be read.</source>
        <translation>Le fichier de touches %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be written, so the keymap cannot be edited.</source>
        <translation>Le dossier de jeu %1 n&apos;est pas accessible en écriture, le fichier de touches ne peut donc pas être modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be written, so the keymap cannot be edited.</source>
        <translation>%1 n&apos;est pas accessible en écriture, le fichier de touches ne peut donc pas être modifié.</translation>
    </message>
    <message>
        <source>The keymap %1 is not a file.</source>
        <translation>Le fichier de touches %1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The keymap %1 does not exist.</source>
        <translation>Le fichier de touches %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 was changed outside the editor, so nothing was undone.</source>
        <translation>%1 a été modifié hors de l&apos;éditeur, rien n&apos;a donc été annulé.</translation>
    </message>
    <message>
        <source>The working copy %1 is missing, so %2 was not changed.</source>
        <translation>La copie de travail %1 manque, %2 n&apos;a donc pas été modifié.</translation>
    </message>
</context>
<context>
    <name>KilledSaves</name>
    <message>
        <source>While a save was interrupted, another program wrote %1. What it wrote could not be put back, since %1 was changed again afterwards: it is kept as %2.</source>
        <translation>Pendant un enregistrement interrompu, un autre programme a écrit %1. Ce qu&apos;il a écrit n&apos;a pas pu être remis en place, car %1 a de nouveau changé ensuite&#xa0;: il est conservé sous %2.</translation>
    </message>
</context>
<context>
    <name>LoginRestart</name>
    <message>
        <source>the login manager is not running</source>
        <translation>le gestionnaire de connexion ne tourne pas</translation>
    </message>
    <message>
        <source>the login manager did not answer</source>
        <translation>le gestionnaire de connexion n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>aucune raison n&apos;a été donnée</translation>
    </message>
    <message>
        <source>the system bus is not available</source>
        <translation>le bus système n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The computer could not be restarted: %1. Restart it yourself: the game starts at the next login.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être redémarré&#xa0;: %1. Redémarrez-le vous-même&#xa0;: le jeu démarrera à la prochaine connexion.</translation>
    </message>
    <message>
        <source>this program cannot restart the computer</source>
        <translation>ce programme ne peut pas redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>this user may not restart the computer (%1)</source>
        <translation>cet utilisateur n&apos;a pas le droit de redémarrer l&apos;ordinateur (%1)</translation>
    </message>
    <message>
        <source>The next login was armed with %1, which is gone: nothing was started, and the autostart entry was removed.</source>
        <translation>La prochaine connexion était préparée avec %1, qui n&apos;existe plus&#xa0;: rien n&apos;a été lancé, et l&apos;entrée de démarrage automatique a été retirée.</translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>No misc options have not been implemented yet!</source>
        <translation>Aucune option diverse n&apos;existe encore&#xa0;!</translation>
    </message>
    <message>
        <source>if you have any suggestion, please drop me a line at</source>
        <translation>pour toute suggestion, écrivez-moi à</translation>
    </message>
</context>
<context>
    <name>OptionSearch</name>
    <message>
        <source>Find an option</source>
        <translation>Chercher une option</translation>
    </message>
    <message>
        <source>Type part of an option&apos;s caption or help; Down goes to the matches, Escape clears. Ctrl+F comes here from anywhere in the window.</source>
        <translation>Tapez une partie du libellé ou de l&apos;aide d&apos;une option&#xa0;; Bas va aux résultats, Échap efface. Ctrl+F mène ici depuis n&apos;importe où dans la fenêtre.</translation>
    </message>
    <message>
        <source>Find an option (Ctrl+F)</source>
        <translation>Chercher une option (Ctrl+F)</translation>
    </message>
    <message>
        <source>Options found</source>
        <translation>Options trouvées</translation>
    </message>
    <message>
        <source>No option matches.</source>
        <translation>Aucune option ne correspond.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>option, where it is</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>page: tab</comment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Moteur de rendu&#xa0;: </translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Résolution&#xa0;: </translation>
    </message>
    <message>
        <source>Depth : </source>
        <translation>Profondeur&#xa0;: </translation>
    </message>
    <message>
        <source>Mip-mapping level :</source>
        <translation>Niveau de mip-mapping&#xa0;:</translation>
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
        <translation>Ciel HD (ralentit le jeu)</translation>
    </message>
    <message>
        <source>Object clipping distance (middle) :</source>
        <translation>Distance d&apos;affichage des objets (milieu)&#xa0;:</translation>
    </message>
    <message>
        <source>Terrain clipping distance (far) :</source>
        <translation>Distance d&apos;affichage du terrain (loin)&#xa0;:</translation>
    </message>
    <message>
        <source>Dungeon clipping distance :</source>
        <translation>Distance d&apos;affichage en donjon&#xa0;:</translation>
    </message>
    <message>
        <source>Particle flames</source>
        <translation>Flammes en particules</translation>
    </message>
    <message>
        <source>Poof particles optimization level : </source>
        <translation>Niveau d&apos;optimisation des particules Poof&#xa0;: </translation>
    </message>
    <message>
        <source>Object size :</source>
        <translation>Taille des objets&#xa0;:</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Distance&#xa0;:</translation>
    </message>
    <message>
        <source>Light quality : </source>
        <translation>Qualité de l&apos;éclairage&#xa0;: </translation>
    </message>
    <message>
        <source>Maximum number of lights :</source>
        <translation>Nombre maximal de lumières&#xa0;:</translation>
    </message>
    <message>
        <source>Skip frames before update :</source>
        <translation>Images sautées avant mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Light movement before update :</source>
        <translation>Déplacement de lumière avant mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Allow flickering lights</source>
        <translation>Autoriser les lumières vacillantes</translation>
    </message>
    <message>
        <source>Max distance flickering effect :</source>
        <translation>Distance max. du vacillement&#xa0;:</translation>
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
        <translation>Taille de la réserve de surfaces&#xa0;: </translation>
    </message>
    <message>
        <source>Unused meshes stay in memory for </source>
        <translation>Les maillages inutilisés restent en mémoire pendant </translation>
    </message>
    <message>
        <source>Max amount of meshes per frame : </source>
        <translation>Nombre max. de maillages par image&#xa0;: </translation>
    </message>
    <message>
        <source>Max amount of meshes read from HD per frame : </source>
        <translation>Maillages max. lus sur le disque par image&#xa0;: </translation>
    </message>
    <message>
        <source>Meshes cache size (bytes) : </source>
        <translation>Taille du cache des maillages (octets)&#xa0;: </translation>
    </message>
    <message>
        <source>Windows view range : </source>
        <translation>Portée de vue par les fenêtres&#xa0;: </translation>
    </message>
    <message>
        <source>Camera focal length : </source>
        <translation>Focale de la caméra&#xa0;: </translation>
    </message>
    <message>
        <source>Camera distance from Avatar : </source>
        <translation>Distance caméra-Avatar&#xa0;: </translation>
    </message>
    <message>
        <source>Speaker configuration : </source>
        <translation>Configuration des haut-parleurs&#xa0;: </translation>
    </message>
    <message>
        <source>Angle of stereo speakers : </source>
        <translation>Angle des haut-parleurs stéréo&#xa0;: </translation>
    </message>
    <message>
        <source>Frames before sound update : </source>
        <translation>Images avant mise à jour du son&#xa0;: </translation>
    </message>
    <message>
        <source>Sounds fall rate : </source>
        <translation>Atténuation des sons&#xa0;: </translation>
    </message>
    <message>
        <source>Milliseconds per frame read from CD : </source>
        <translation>Millisecondes lues sur le CD par image&#xa0;: </translation>
    </message>
    <message>
        <source>EAX enabled (not recommended)</source>
        <translation>EAX activé (déconseillé)</translation>
    </message>
    <message>
        <source>Master volume : </source>
        <translation>Volume général&#xa0;: </translation>
    </message>
    <message>
        <source>Music volume : </source>
        <translation>Volume de la musique&#xa0;: </translation>
    </message>
    <message>
        <source>Speech volume : </source>
        <translation>Volume des voix&#xa0;: </translation>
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
        <translation>Taille du cache (octets)&#xa0;: </translation>
    </message>
    <message>
        <source>Cached sound expires after : </source>
        <translation>Un son en cache expire après&#xa0;: </translation>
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
        <translation>Fichier de touches&#xa0;:</translation>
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
        <translation>Choisit l&apos;interface graphique avec laquelle le jeu dessine ses scènes. Prenez celle que votre carte gère le mieux&#xa0;: une autre peut être plus lente ou laisser le jeu sans image.</translation>
    </message>
    <message>
        <source>The size of the game&apos;s screen in pixels. A larger screen is sharper but every frame takes longer to draw and needs more video memory.</source>
        <translation>La taille de l&apos;écran du jeu en pixels. Un écran plus grand est plus net, mais chaque image prend plus de temps à dessiner et demande plus de mémoire vidéo.</translation>
    </message>
    <message>
        <source>The bits of colour per pixel. 32 shades colours more smoothly at a cost in speed and video memory; 16 is faster.</source>
        <translation>Le nombre de bits de couleur par pixel. 32 donne des dégradés plus doux au prix de vitesse et de mémoire vidéo&#xa0;; 16 est plus rapide.</translation>
    </message>
    <message>
        <source>How textures far from the camera are replaced by smaller copies of themselves. A higher detail level keeps distant surfaces sharp but costs speed; Off is fastest but distant textures shimmer.</source>
        <translation>Comment les textures éloignées de la caméra sont remplacées par des copies plus petites d&apos;elles-mêmes. Un niveau de détail plus élevé garde les surfaces lointaines nettes mais coûte de la vitesse&#xa0;; Désactivé est le plus rapide, mais les textures lointaines scintillent.</translation>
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
        <translation>Jusqu&apos;à quelle distance les objets sont encore dessinés. Une distance plus grande montre plus du monde à la fois mais ralentit chaque image&#xa0;; une plus petite fait surgir les objets plus près de vous.</translation>
    </message>
    <message>
        <source>How far away the terrain is still drawn. Raising it shows more landscape at a cost in speed; lowering it is faster and brings the horizon closer.</source>
        <translation>Jusqu&apos;à quelle distance le terrain est encore dessiné. L&apos;augmenter montre plus de paysage au prix de la vitesse&#xa0;; la réduire va plus vite et rapproche l&apos;horizon.</translation>
    </message>
    <message>
        <source>How far the game draws inside dungeons and buildings. A larger distance shows long halls whole but costs speed; a smaller one hides their far end.</source>
        <translation>Jusqu&apos;où le jeu dessine dans les donjons et les bâtiments. Une distance plus grande montre les longues salles en entier mais coûte de la vitesse&#xa0;; une plus petite en cache le fond.</translation>
    </message>
    <message>
        <source>Draws fire as particles instead of flat pictures. Flames look livelier, but every fire in view costs drawing time.</source>
        <translation>Dessine le feu en particules plutôt qu&apos;en images plates. Les flammes sont plus vivantes, mais chaque feu visible coûte du temps de dessin.</translation>
    </message>
    <message>
        <source>How much work the game saves on particle effects (poofs) such as smoke and sparks. A higher level skips more of the less important particles: faster, but the effects look sparser.</source>
        <translation>Le travail que le jeu s&apos;épargne sur les effets de particules (poofs) comme la fumée et les étincelles. Un niveau plus élevé omet davantage de particules secondaires&#xa0;: plus rapide, mais les effets paraissent plus clairsemés.</translation>
    </message>
    <message>
        <source>Objects smaller than this are left out once they are far enough away. A larger size leaves out more, which is faster but empties the distance; a smaller one keeps detail at a cost in speed.</source>
        <translation>Les objets plus petits que cette taille sont omis dès qu&apos;ils sont assez loin. Une taille plus grande en omet davantage, ce qui est plus rapide mais vide le lointain&#xa0;; une plus petite garde les détails au prix de la vitesse.</translation>
    </message>
    <message>
        <source>The distance from which small objects are left out. A larger distance keeps them in view longer but costs speed; a smaller one drops them sooner.</source>
        <translation>La distance à partir de laquelle les petits objets sont omis. Une distance plus grande les garde plus longtemps en vue mais coûte de la vitesse&#xa0;; une plus petite les abandonne plus tôt.</translation>
    </message>
    <message>
        <source>How carefully the light on surfaces is worked out. Higher quality gives softer, truer lighting and costs speed; Poor is the fastest.</source>
        <translation>Le soin avec lequel la lumière sur les surfaces est calculée. Une qualité plus élevée donne un éclairage plus doux et plus juste et coûte de la vitesse&#xa0;; Médiocre est la plus rapide.</translation>
    </message>
    <message>
        <source>The most light sources that shine at the same time. More lights make busy scenes truer but slower; fewer leave some torches and spells dark.</source>
        <translation>Le nombre maximal de sources de lumière allumées en même temps. Plus de lumières rendent les scènes chargées plus justes mais plus lentes&#xa0;; moins laissent certaines torches et certains sorts dans le noir.</translation>
    </message>
    <message>
        <source>How many frames pass before the lighting is worked out again. More frames save time but light lags behind what moves; fewer keep it exact at a cost in speed.</source>
        <translation>Le nombre d&apos;images qui passent avant que l&apos;éclairage soit recalculé. Plus d&apos;images font gagner du temps, mais la lumière traîne derrière ce qui bouge&#xa0;; moins la gardent exacte au prix de la vitesse.</translation>
    </message>
    <message>
        <source>How far a light must move before the lighting is worked out again. A larger distance saves time but lights jump; a smaller one lets them glide at a cost in speed.</source>
        <translation>La distance qu&apos;une lumière doit parcourir avant que l&apos;éclairage soit recalculé. Une distance plus grande fait gagner du temps, mais les lumières sautent&#xa0;; une plus petite les fait glisser au prix de la vitesse.</translation>
    </message>
    <message>
        <source>Lets torches and fires flicker. It looks livelier, but every flickering light costs a little time in each frame.</source>
        <translation>Fait vaciller les torches et les feux. C&apos;est plus vivant, mais chaque lumière vacillante coûte un peu de temps à chaque image.</translation>
    </message>
    <message>
        <source>How far away lights still flicker. A larger distance keeps distant fires alive at a cost in speed; a smaller one holds them steady sooner.</source>
        <translation>Jusqu&apos;à quelle distance les lumières vacillent encore. Une distance plus grande garde vivants les feux lointains au prix de la vitesse&#xa0;; une plus petite les fige plus tôt.</translation>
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
        <translation>Le nombre maximal de surfaces inutilisées que garde la réserve. Une réserve plus grande fait gagner du temps quand une scène revient mais prend plus de mémoire vidéo&#xa0;; une plus petite libère la mémoire plus tôt.</translation>
    </message>
    <message>
        <source>How many frames an unused model stays in memory before it is dropped. Longer means fewer reloads when you turn round, at a cost in memory.</source>
        <translation>Le nombre d&apos;images pendant lesquelles un modèle inutilisé reste en mémoire avant d&apos;être abandonné. Plus longtemps veut dire moins de rechargements quand vous vous retournez, au prix de la mémoire.</translation>
    </message>
    <message>
        <source>The most copies of one model drawn in a frame. More copies show crowded scenes whole but cost speed; fewer leave some out.</source>
        <translation>Le nombre maximal de copies d&apos;un même modèle dessinées dans une image. Plus de copies montrent les scènes chargées en entier mais coûtent de la vitesse&#xa0;; moins en omettent certaines.</translation>
    </message>
    <message>
        <source>The most models read from the hard disk in one frame. More brings new scenery in sooner but can make the game stutter; fewer keeps it smooth while models appear later.</source>
        <translation>Le nombre maximal de modèles lus sur le disque dur en une image. Plus fait apparaître le décor plus tôt mais peut faire saccader le jeu&#xa0;; moins le garde fluide, mais les modèles apparaissent plus tard.</translation>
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
        <translation>La focale de la caméra&#xa0;: une valeur plus grande resserre la vue, une plus petite l&apos;élargit. Une vue plus large montre plus du monde et coûte donc de la vitesse.</translation>
    </message>
    <message>
        <source>How far behind your Avatar the camera stays. Farther shows more around you at a cost in speed; nearer gives a closer view.</source>
        <translation>La distance à laquelle la caméra suit votre Avatar. Plus loin montre plus de choses autour de vous au prix de la vitesse&#xa0;; plus près donne une vue rapprochée.</translation>
    </message>
    <message>
        <source>The speakers or headphones the sound is mixed for. Choose what you have: surround sound suits surround speakers but slows the game down a lot.</source>
        <translation>Les haut-parleurs ou le casque pour lesquels le son est mixé. Choisissez ce que vous avez&#xa0;: le surround convient aux enceintes surround mais ralentit beaucoup le jeu.</translation>
    </message>
    <message>
        <source>The angle between your stereo speakers, in degrees, by which sounds are placed. Match it to where your speakers stand: a wider angle spreads sounds further apart.</source>
        <translation>L&apos;angle entre vos haut-parleurs stéréo, en degrés, d&apos;après lequel les sons sont placés. Réglez-le selon la place de vos haut-parleurs&#xa0;: un angle plus large écarte davantage les sons.</translation>
    </message>
    <message>
        <source>How many frames pass before the places of sounds are updated. More frames save time but sounds lag behind what moves; fewer keep them exact.</source>
        <translation>Le nombre d&apos;images qui passent avant que la position des sons soit mise à jour. Plus d&apos;images font gagner du temps, mais les sons traînent derrière ce qui bouge&#xa0;; moins les gardent exacts.</translation>
    </message>
    <message>
        <source>How quickly sounds grow quieter with distance. A larger value lets you hear things from farther away, so more sounds play at once and cost time.</source>
        <translation>La rapidité avec laquelle les sons faiblissent avec la distance. Une valeur plus grande vous fait entendre les choses de plus loin, donc plus de sons jouent à la fois et coûtent du temps.</translation>
    </message>
    <message>
        <source>How much sound, in milliseconds, is read from the CD in each frame. More keeps music and speech from breaking up but can make the game stutter; less keeps frames smooth.</source>
        <translation>La durée de son, en millisecondes, lue sur le CD à chaque image. Plus empêche la musique et les voix de se hacher mais peut faire saccader le jeu&#xa0;; moins garde les images fluides.</translation>
    </message>
    <message>
        <source>Adds the sound card&apos;s room effects, such as echoes in caves, where the card has them. It costs speed and can garble sound, so it is best left off.</source>
        <translation>Ajoute les effets de salle de la carte son, comme l&apos;écho dans les grottes, si la carte en dispose. Cela coûte de la vitesse et peut brouiller le son&#xa0;: mieux vaut le laisser désactivé.</translation>
    </message>
    <message>
        <source>The volume of all the game&apos;s sound; music and speech are mixed under it. Raising it makes everything louder, and Off silences the game.</source>
        <translation>Le volume de tous les sons du jeu&#xa0;; la musique et les voix sont mixées en dessous. Le monter rend tout plus fort, et Muet rend le jeu silencieux.</translation>
    </message>
    <message>
        <source>The volume of the music, under the master volume. Lower it to hear speech and effects better; Off silences the music.</source>
        <translation>Le volume de la musique, sous le volume général. Baissez-le pour mieux entendre les voix et les effets&#xa0;; Muet coupe la musique.</translation>
    </message>
    <message>
        <source>The volume of spoken dialogue, under the master volume. Raise it when voices are lost under the music; Off silences speech.</source>
        <translation>Le volume des dialogues parlés, sous le volume général. Montez-le quand les voix se perdent sous la musique&#xa0;; Muet coupe les voix.</translation>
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
        <translation>Le fichier de touches du dossier du jeu d&apos;où le jeu tire ses raccourcis. Un autre fichier change ce que fait chaque touche&#xa0;; l&apos;éditeur de touches modifie default.kmp.</translation>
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
    <name>OptionsDocument</name>
    <message>
        <source>%1 has not been loaded: saving now would replace its options with the ones shown, which are not its own. Choose its folder again with the button beside the folder field, or type it and leave the field, to load it first.</source>
        <translation>%1 n&apos;a pas été chargé&#xa0;: enregistrer maintenant remplacerait ses options par celles affichées, qui ne sont pas les siennes. Choisissez de nouveau son dossier avec le bouton à côté du champ, ou tapez-le et quittez le champ, pour le charger d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>: the file is written in the Windows Western character set</source>
        <translation type="vanished">&#xa0;: le fichier est écrit dans le jeu de caractères occidental de Windows</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds characters that options.ini cannot store%2. Nothing was saved.</source>
        <translation type="vanished">Le champ «&#xa0;%1&#xa0;» contient des caractères qu&apos;options.ini ne peut pas enregistrer%2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>While a save was interrupted, another program wrote options.ini. What it wrote could not be put back, since options.ini was changed again afterwards: it is kept as %1.</source>
        <translation type="vanished">Pendant un enregistrement interrompu, un autre programme a écrit options.ini. Ce qu&apos;il a écrit n&apos;a pas pu être remis en place, car options.ini a de nouveau changé ensuite&#xa0;: il est conservé sous %1.</translation>
    </message>
    <message>
        <source>While a save was interrupted, another program wrote %1. What it wrote could not be put back, since %1 was changed again afterwards: it is kept as %2.</source>
        <translation type="vanished">Pendant un enregistrement interrompu, un autre programme a écrit %1. Ce qu&apos;il a écrit n&apos;a pas pu être remis en place, car %1 a de nouveau changé ensuite&#xa0;: il est conservé sous %2.</translation>
    </message>
    <message>
        <source>options.ini holds %1, %2; a save keeps it unless you change this option.</source>
        <translation type="vanished">options.ini contient %1, %2&#xa0;; un enregistrement le conserve tant que vous ne changez pas cette option.</translation>
    </message>
    <message>
        <source>for which the list has no item</source>
        <translation type="vanished">que la liste ne propose pas</translation>
    </message>
    <message>
        <source>which is neither 1 (on) nor 0 (off)</source>
        <translation type="vanished">qui n&apos;est ni 1 (activé) ni 0 (désactivé)</translation>
    </message>
    <message>
        <source>which is not a whole number</source>
        <translation type="vanished">qui n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>beyond the slider&apos;s 0 to 100</source>
        <translation type="vanished">hors des 0 à 100 du curseur</translation>
    </message>
    <message>
        <source>which is not one of the list&apos;s resolutions</source>
        <translation type="vanished">qui n&apos;est pas une des résolutions de la liste</translation>
    </message>
    <message>
        <source>longer than the field shows</source>
        <translation type="vanished">plus long que ce qu&apos;affiche le champ</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="vanished">Rétablir les valeurs du jeu</translation>
    </message>
    <message>
        <source>The options of %1 take the game&apos;s defaults; nothing is written until Save and exit.</source>
        <translation type="vanished">Les options de %1 reprennent les valeurs du jeu&#xa0;; rien n&apos;est écrit avant «&#xa0;Enregistrer&#xa0;».</translation>
    </message>
    <message>
        <source>
Game default: </source>
        <translation type="vanished">
Valeur du jeu&#xa0;: </translation>
    </message>
    <message>
        <source>this page</source>
        <translation type="vanished">cette page</translation>
    </message>
    <message>
        <source>this tab</source>
        <translation type="vanished">cet onglet</translation>
    </message>
    <message>
        <source>%1, started by %2</source>
        <translation type="vanished">%1, lancé par %2</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds characters that options.ini cannot store. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient des caractères que options.ini ne peut pas stocker. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds characters that options.ini cannot store: the file is written in the Windows Western character set. Nothing was saved.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient des caractères que options.ini ne peut pas stocker&#xa0;: le fichier est écrit dans le jeu de caractères occidental de Windows. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source> (mine)</source>
        <translation type="vanished"> (à moi)</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source> (mine)</source>
        <translation> (à moi)</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation>Affiche la version et la licence et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Shows where the game was looked for and found, and exits.</source>
        <translation>Affiche où le jeu a été cherché et trouvé, puis quitte.</translation>
    </message>
    <message>
        <source>Edits the options of the game Gravenmoor and tunes the system for it.</source>
        <translation>Modifie les options du jeu Gravenmoor et règle le système pour lui.</translation>
    </message>
    <message>
        <source>Edits the key bindings of the game Gravenmoor.</source>
        <translation>Modifie les touches du jeu Gravenmoor.</translation>
    </message>
    <message>
        <source>Starts the game Gravenmoor in place of the desktop shell after a restart.</source>
        <translation>Lance le jeu Gravenmoor à la place du bureau après un redémarrage.</translation>
    </message>
    <message>
        <source>No display: start it from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set).
</source>
        <translation type="vanished">Pas d&apos;affichage&#xa0;: lancez-le depuis une session de bureau (DISPLAY ou WAYLAND_DISPLAY n&apos;est pas défini).
</translation>
    </message>
</context>
<context>
    <name>ResetToDefaults</name>
    <message>
        <source>Reset to defaults: every option here has the game&apos;s default already.</source>
        <translation>Valeurs du jeu rétablies&#xa0;: chaque option ici a déjà la valeur du jeu.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>an option to its value</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>1 more option</source>
        <translation>1 autre option</translation>
    </message>
    <message numerus="yes">
        <source>%n more options</source>
        <translation>
            <numerusform>%n autre option</numerusform>
            <numerusform>%n autres options</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the list&apos;s last item after the others</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Reset to defaults: %1.</source>
        <translation>Valeurs du jeu rétablies&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs du jeu</translation>
    </message>
    <message>
        <source>The options of %1 take the game&apos;s defaults; nothing is written until Save and exit.</source>
        <translation>Les options de %1 reprennent les valeurs du jeu&#xa0;; rien n&apos;est écrit avant «&#xa0;Enregistrer&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SoundConfigurationPage</name>
    <message>
        <source>Off</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>cette page</translation>
    </message>
</context>
<context>
    <name>SystemTuningPage</name>
    <message>
        <source>Hard disk</source>
        <translation>Disque dur</translation>
    </message>
    <message>
        <source>Autorun programs</source>
        <translation>Programmes auto</translation>
    </message>
    <message>
        <source>Autorun services</source>
        <translation>Services auto</translation>
    </message>
    <message>
        <source>Virtual memory</source>
        <translation>Mémoire virtuelle</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Scan and defrag your HD regularly : </source>
        <translation>Analysez et défragmentez souvent votre disque&#xa0;: </translation>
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
        <source>These changes will need a restart to take effect.</source>
        <translation>Ces changements prendront effet après un redémarrage.</translation>
    </message>
    <message>
        <source>HD Cache. %1 %2</source>
        <comment>the group&apos;s name, its advice and its note</comment>
        <translation>Cache disque. %1 %2</translation>
    </message>
    <message>
        <source>Recommended for your setup :</source>
        <translation>Recommandé pour votre système&#xa0;:</translation>
    </message>
    <message>
        <source>Chunk size :</source>
        <translation>Taille des blocs&#xa0;:</translation>
    </message>
    <message>
        <source>Max disk cache :</source>
        <translation>Cache disque max.&#xa0;:</translation>
    </message>
    <message>
        <source>Min disk cache :</source>
        <translation>Cache disque min.&#xa0;:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>recommended for the row&apos;s caption</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Restore previous</source>
        <translation>Valeurs précédentes</translation>
    </message>
    <message>
        <source>You should activate DMA for all your hard disks if supported.</source>
        <translation>Activez le DMA sur tous vos disques durs qui le permettent.</translation>
    </message>
    <message>
        <source>You can free up some memory by removing auto-startup programs : </source>
        <translation>Vous pouvez libérer de la mémoire en retirant des programmes lancés au démarrage&#xa0;: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet !!!</source>
        <translation>Désolé, pas encore disponible&#xa0;!</translation>
    </message>
    <message>
        <source>You can improve your performance by setting appropriately the virtual memory : </source>
        <translation>Vous pouvez gagner en performances en réglant bien la mémoire virtuelle&#xa0;: </translation>
    </message>
    <message>
        <source>- set Manual  ;</source>
        <translation>- choisissez Manuel&#xa0;;</translation>
    </message>
    <message>
        <source>- specify Maximum and Minimum the same size (approx. twice your RAM amount);</source>
        <translation>- donnez la même taille au maximum et au minimum (environ deux fois votre RAM)&#xa0;;</translation>
    </message>
    <message>
        <source>You should also :</source>
        <translation>Vous devriez aussi&#xa0;:</translation>
    </message>
    <message>
        <source>- put the paging file on another drive ; </source>
        <translation>- placer le fichier d&apos;échange sur un autre lecteur&#xa0;; </translation>
    </message>
    <message>
        <source>Open Control panel</source>
        <translation>Ouvrir le Panneau de configuration</translation>
    </message>
    <message>
        <source>%1, started by %2</source>
        <translation>%1, lancé par %2</translation>
    </message>
</context>
<context>
    <name>TrialQuestion</name>
    <message>
        <source>The game crashed after %1 (signal %2).</source>
        <translation>Le jeu a planté après %1 (signal %2).</translation>
    </message>
    <message>
        <source>The game was stopped after %1 (signal %2).</source>
        <translation>Le jeu a été arrêté après %1 (signal %2).</translation>
    </message>
    <message>
        <source>The game ended after %1, with the error code %2.</source>
        <translation>Le jeu s&apos;est terminé après %1, avec le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>The game ended after %1.</source>
        <translation>Le jeu s&apos;est terminé après %1.</translation>
    </message>
    <message>
        <source>GRVTuner was ended while the game ran, so it asks now. The try started on %1 at %2.</source>
        <translation>GRVTuner a été fermé pendant que le jeu tournait, il pose donc la question maintenant. L&apos;essai a commencé le %1 à %2.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the settings you just tried?</source>
        <translation>Garder les réglages que vous venez d&apos;essayer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>VideoConfigurationPage</name>
    <message>
        <source> Graphics presets </source>
        <translation> Préréglages graphiques </translation>
    </message>
    <message>
        <source>this tab</source>
        <translation>cet onglet</translation>
    </message>
    <message>
        <source>These options may affect and hinder gameplay.</source>
        <translation>Ces options peuvent modifier et gêner le jeu.</translation>
    </message>
</context>
<context>
    <name>VideoPages</name>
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
</context>
<context>
    <name>WatchedProgram</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Impossible de lancer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>WindowsServices</name>
    <message>
        <source>No web browser could be started to show the help. The help page is %1: open it in a web browser.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher l&apos;aide. La page d&apos;aide est %1&#xa0;: ouvrez-la dans un navigateur web.</translation>
    </message>
    <message>
        <source>%1 cannot be removed here.</source>
        <translation>%1 ne peut pas être retiré ici.</translation>
    </message>
    <message>
        <source>Put the line &quot;%1=&lt;game folder&gt;&quot; in the section [%2] of %3, or install the game in a Wine prefix (see Help).</source>
        <translation>Ajoutez la ligne «&#xa0;%1=&lt;dossier du jeu&gt;&#xa0;» dans la section [%2] de %3, ou installez le jeu dans un préfixe Wine (voir l&apos;aide).</translation>
    </message>
    <message>
        <source>Gravenmoor is running. Changes saved now may be overwritten when it ends. Save anyway?</source>
        <translation>Gravenmoor est en cours d&apos;exécution. Les modifications enregistrées maintenant risquent d&apos;être écrasées à sa fermeture. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The game&apos;s setup writes it as the value &quot;%1&quot; of HKEY_CURRENT_USER\%2 or HKEY_LOCAL_MACHINE\%2: install the game again, or set that value to the game folder (see Help).</source>
        <translation>Le programme d&apos;installation du jeu l&apos;écrit comme valeur «&#xa0;%1&#xa0;» de HKEY_CURRENT_USER\%2 ou HKEY_LOCAL_MACHINE\%2&#xa0;: réinstallez le jeu, ou donnez à cette valeur le dossier du jeu (voir l&apos;aide).</translation>
    </message>
    <message>
        <source>No install of the game was found: its setup names the game folder in the value &quot;%1&quot; of HKEY_CURRENT_USER\%2 or HKEY_LOCAL_MACHINE\%2. GRVTuner --find-game lists the places looked at.</source>
        <translation>Aucune installation du jeu n&apos;a été trouvée&#xa0;: son programme d&apos;installation inscrit le dossier du jeu dans la valeur «&#xa0;%1&#xa0;» de HKEY_CURRENT_USER\%2 ou HKEY_LOCAL_MACHINE\%2. GRVTuner --find-game liste les endroits examinés.</translation>
    </message>
    <message>
        <source>No install of the game was found in a Wine prefix. GRVTuner --find-game lists the places looked at.</source>
        <translation>Aucune installation du jeu n&apos;a été trouvée dans un préfixe Wine. GRVTuner --find-game liste les endroits examinés.</translation>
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
        <translation>Section&#xa0;: </translation>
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
        <translation>Autre action</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Do you really want to delete this keystroke?<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Voulez-vous vraiment supprimer ce raccourci&#xa0;?<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>GRV Keymap settings saved ok on file : default.kmp</source>
        <translation>Touches GRV bien enregistrées dans le fichier&#xa0;: default.kmp</translation>
    </message>
    <message>
        <source>Save the changes to default.kmp?</source>
        <translation>Enregistrer les modifications dans default.kmp&#xa0;?</translation>
    </message>
    <message>
        <source>The keymap has no sections.</source>
        <translation>Le fichier de touches n&apos;a aucune section.</translation>
    </message>
    <message>
        <source>default.kmp was changed by another program since this editor opened it. Replace it with your keymap?</source>
        <translation>default.kmp a été modifié par un autre programme depuis son ouverture dans cet éditeur. Le remplacer par vos touches&#xa0;?</translation>
    </message>
    <message>
        <source>Hotkey, Action</source>
        <translation>Touche, action</translation>
    </message>
    <message>
        <source>The game uses %1 (Current_Keymap in options.ini); this editor changes default.kmp.</source>
        <translation>Le jeu utilise %1 (Current_Keymap dans options.ini)&#xa0;; cet éditeur modifie default.kmp.</translation>
    </message>
    <message>
        <source>Find key…</source>
        <translation>Trouver…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>%1 back to %2 in [%3]</source>
        <translation>%1 revenu à %2 dans [%3]</translation>
    </message>
    <message>
        <source>Save &amp; exit</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 no longer bound in [%2]</source>
        <translation>%1 n&apos;est plus attribué dans [%2]</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two things undone</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 bound to %2 in [%3] in place of %4.</source>
        <translation>%1 attribué à %2 dans [%3] à la place de %4.</translation>
    </message>
    <message>
        <source>%1 bound to %2 in [%3] and removed from [%4] (%5).</source>
        <translation>%1 attribué à %2 dans [%3] et retiré de [%4] (%5).</translation>
    </message>
    <message>
        <source>%1 bound to %2 in [%3].</source>
        <translation>%1 attribué à %2 dans [%3].</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Annulé&#xa0;: %1.</translation>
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
        <translation>Touche à choisir&#xa0;: </translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="vanished">Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="vanished">Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="vanished">Alt</translation>
    </message>
    <message>
        <source>Choose action : </source>
        <translation>Choisissez l&apos;action&#xa0;: </translation>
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
    <message>
        <source>This hotkey cannot be stored in a keymap file. Choose another one</source>
        <translation>Cette touche ne peut pas être enregistrée dans un fichier de touches. Choisissez-en une autre</translation>
    </message>
    <message>
        <source>Remove %1 from [%2] (%3) and bind it here?</source>
        <translation type="vanished">Retirer %1 de [%2] (%3) et l&apos;attribuer ici&#xa0;?</translation>
    </message>
    <message>
        <source>Hotkey being composed</source>
        <translation>Touche en cours de composition</translation>
    </message>
    <message>
        <source>Whether the hotkey is free</source>
        <translation>Si la touche est libre</translation>
    </message>
    <message>
        <source>Free keys only</source>
        <translation>Touches libres</translation>
    </message>
    <message>
        <source>Take it</source>
        <translation>La prendre</translation>
    </message>
    <message>
        <source>Hotkey : </source>
        <translation>Touche&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot be stored in a keymap file</source>
        <translation>Impossible à enregistrer dans un fichier de touches</translation>
    </message>
    <message>
        <source>In use in [%1]: %2</source>
        <translation>Utilisée dans [%1]&#xa0;: %2</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Remove %1 from [%2] (%3) and bind it to %4 here?</source>
        <translation>Retirer %1 de [%2] (%3) et l&apos;attribuer ici à %4&#xa0;?</translation>
    </message>
</context>
<context>
    <name>binder::Form3</name>
    <message>
        <source>Choose a hotkey, or type part of an action.</source>
        <translation>Choisissez une touche, ou tapez une partie d&apos;une action.</translation>
    </message>
    <message>
        <source>Find key</source>
        <translation>Chercher une touche</translation>
    </message>
    <message>
        <source>Press a hotkey : </source>
        <translation>Touche voulue&#xa0;: </translation>
    </message>
    <message>
        <source>Or type part of an action : </source>
        <translation>Ou tapez une action&#xa0;: </translation>
    </message>
    <message>
        <source>Bindings found</source>
        <translation>Raccourcis trouvés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What %1 does:</source>
        <translation>Ce que fait %1&#xa0;:</translation>
    </message>
    <message>
        <source>Actions holding &quot;%1&quot;:</source>
        <translation>Actions contenant «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source> nothing</source>
        <translation> rien</translation>
    </message>
    <message>
        <source> 1 binding</source>
        <translation> 1 raccourci</translation>
    </message>
    <message numerus="yes">
        <source> %n bindings</source>
        <translation>
            <numerusform> %n raccourci</numerusform>
            <numerusform> %n raccourcis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>binder::HotkeyCatalogue</name>
    <message>
        <source>Movement</source>
        <translation type="vanished">Déplacement</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation type="vanished">Interaction</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation type="vanished">Combat</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="vanished">Général</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation type="vanished">Caméra</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="vanished">Moteur</translation>
    </message>
    <message>
        <source>Keymap shortcuts</source>
        <translation type="vanished">Raccourcis de touches</translation>
    </message>
    <message>
        <source>Bug corrections</source>
        <translation type="vanished">Corrections de bugs</translation>
    </message>
    <message>
        <source>Cheating</source>
        <translation type="vanished">Triche</translation>
    </message>
</context>
<context>
    <name>frmSavePreset</name>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Save options of the following pages : </source>
        <translation>Enregistrer les options des pages suivantes&#xa0;: </translation>
    </message>
    <message>
        <source>Preset name : </source>
        <translation>Nom du préréglage&#xa0;: </translation>
    </message>
    <message>
        <source>Preset name :</source>
        <translation>Nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Author / notes : </source>
        <translation>Auteur / notes&#xa0;: </translation>
    </message>
    <message>
        <source>Author / notes :</source>
        <translation>Auteur / notes&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter a preset name.</source>
        <translation>Saisissez un nom de préréglage.</translation>
    </message>
    <message>
        <source>Check the pages whose options to save.</source>
        <translation>Cochez les pages dont les options sont à enregistrer.</translation>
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
        <translation>Outils Gravenmoor, libres pour tous.</translation>
    </message>
    <message>
        <source>Start Gravenmoor</source>
        <translation>Lancer Gravenmoor</translation>
    </message>
    <message>
        <source>Set GRV folder</source>
        <translation>Dossier GRV…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Reboot now ?</source>
        <translation>Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Select GRV Folder</source>
        <translation>Sélectionnez le dossier GRV</translation>
    </message>
    <message>
        <source>Gravenmoor Starter icon</source>
        <translation>Icône du lanceur Gravenmoor</translation>
    </message>
    <message>
        <source>Changes system.ini: see Help to undo.</source>
        <translation type="vanished">Modifie system.ini&#xa0;: voir l&apos;aide pour annuler.</translation>
    </message>
    <message>
        <source>Starts %1 at the next login</source>
        <translation>Lance %1 à la prochaine connexion</translation>
    </message>
    <message>
        <source>Starts Gravenmoor at the next login once the GRV folder is set</source>
        <translation>Lance Gravenmoor à la prochaine connexion une fois le dossier GRV choisi</translation>
    </message>
    <message>
        <source>Start Gravenmoor is off: set the GRV folder first.</source>
        <translation>Lancer Gravenmoor est désactivé&#xa0;: choisissez d&apos;abord le dossier GRV.</translation>
    </message>
    <message>
        <source>Starts %1 at the next login once the starter is opened again</source>
        <translation>Lance %1 à la prochaine connexion une fois le lanceur rouvert</translation>
    </message>
    <message>
        <source>Start Gravenmoor is off until GRVLaunch is started again.</source>
        <translation>Lancer Gravenmoor est désactivé jusqu&apos;au prochain démarrage de GRVLaunch.</translation>
    </message>
    <message>
        <source>There is no gm.exe in %1: nothing was armed. Choose the game&apos;s folder with &quot;Set GRV folder&quot;, then open the starter again.</source>
        <translation>Il n&apos;y a pas de gm.exe dans %1&#xa0;: rien n&apos;a été préparé. Choisissez le dossier du jeu avec «&#xa0;Dossier GRV…&#xa0;», puis rouvrez le lanceur.</translation>
    </message>
    <message>
        <source>Armed: %1 starts at the next login.</source>
        <translation>Préparé&#xa0;: %1 démarrera à la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>tuner::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation type="vanished">Modifications</translation>
    </message>
    <message>
        <source>What a save would change in options.ini:</source>
        <translation type="vanished">Ce qu&apos;un enregistrement changerait dans options.ini&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation type="vanished">&amp;Annuler cette modification</translation>
    </message>
    <message>
        <source>The chosen option takes the value options.ini holds again.</source>
        <translation type="vanished">L&apos;option choisie reprend la valeur que contient options.ini.</translation>
    </message>
    <message>
        <source>There is no options.ini yet: a save creates it with every option.</source>
        <translation type="vanished">Il n&apos;y a pas encore d&apos;options.ini&#xa0;: un enregistrement la crée avec toutes les options.</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation type="vanished">Aucune modification.</translation>
    </message>
</context>
<context>
    <name>tuner::GameTrial</name>
    <message>
        <source>Keep the settings you just tried?</source>
        <translation type="vanished">Garder les réglages que vous venez d&apos;essayer&#xa0;?</translation>
    </message>
    <message>
        <source>Gravenmoor is running with the settings you are trying. When it ends, you can keep them or get the old ones back.</source>
        <translation>Gravenmoor tourne avec les réglages que vous essayez. À sa fin, vous pourrez les garder ou revenir aux anciens.</translation>
    </message>
    <message>
        <source>Gravenmoor is still running with the settings you tried. When it ends, you can keep them or get the old ones back.</source>
        <translation>Gravenmoor tourne encore avec les réglages essayés. À sa fin, vous pourrez les garder ou revenir aux anciens.</translation>
    </message>
    <message>
        <source>The game is already running with the settings you are trying. When it ends, GRVTuner asks whether to keep them.</source>
        <translation type="vanished">Le jeu tourne déjà avec les réglages que vous essayez. À sa fin, GRVTuner demandera s&apos;il faut les garder.</translation>
    </message>
    <message>
        <source>Gravenmoor is already running from this folder. Try the settings once it has ended.</source>
        <translation type="vanished">Gravenmoor tourne déjà depuis ce dossier. Essayez les réglages une fois le jeu terminé.</translation>
    </message>
    <message>
        <source>Another GRVTuner is trying settings in this folder. Try yours once it has asked about them.</source>
        <translation type="vanished">Un autre GRVTuner essaie des réglages dans ce dossier. Essayez les vôtres quand il aura posé sa question.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation type="vanished">Le jeu est terminé.</translation>
    </message>
    <message>
        <source>The game is still running. Close GRVTuner anyway? Its next start asks whether to keep the settings you tried.</source>
        <translation type="vanished">Le jeu tourne encore. Fermer GRVTuner quand même&#xa0;? Au prochain démarrage, il demandera s&apos;il faut garder les réglages essayés.</translation>
    </message>
    <message>
        <source>You kept the settings you tried.</source>
        <translation type="vanished">Vous avez gardé les réglages essayés.</translation>
    </message>
    <message>
        <source>Another program wrote options.ini just as the settings from before the try were being put back, so what it wrote was left in place. GRVTuner asks again when it next loads this folder.</source>
        <translation type="vanished">Un autre programme a écrit options.ini au moment où les réglages d&apos;avant l&apos;essai étaient remis en place&#xa0;; ce qu&apos;il a écrit a donc été laissé. GRVTuner redemandera au prochain chargement de ce dossier.</translation>
    </message>
    <message>
        <source>options.ini is back as it was before the try.</source>
        <translation type="vanished">options.ini est revenu à son état d&apos;avant l&apos;essai.</translation>
    </message>
</context>
<context>
    <name>tuner::GraphicsPresets</name>
    <message>
        <source>Load</source>
        <translation type="vanished">Charger</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="vanished">Enregistrer...</translation>
    </message>
    <message>
        <source>Send your preset !</source>
        <translation type="vanished">Envoyez votre préréglage&#xa0;!</translation>
    </message>
    <message>
        <source>Preset notes and changes</source>
        <translation type="vanished">Notes et modifications du préréglage</translation>
    </message>
    <message>
        <source>This preset cannot be read: %1.</source>
        <translation type="vanished">Ce préréglage ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This preset holds no options to load.</source>
        <translation type="vanished">Ce préréglage ne contient aucune option à charger.</translation>
    </message>
    <message>
        <source>Matches the current settings.</source>
        <translation type="vanished">Correspond aux réglages actuels.</translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation type="vanished">Changerait&#xa0;:
</translation>
    </message>
    <message>
        <source>Preset details</source>
        <translation type="vanished">Détails du préréglage</translation>
    </message>
    <message>
        <source>Preset details: %1</source>
        <translation type="vanished">Détails du préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is a built-in preset: choose another name.</source>
        <translation type="vanished">%1 est un préréglage intégré&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose another name.</source>
        <translation type="vanished">%1 est un dossier&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Replace the preset %1?</source>
        <translation type="vanished">Remplacer le préréglage %1&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation type="vanished">Impossible de lire %1</translation>
    </message>
    <message>
        <source>The preset %1 is too large to send by e-mail; attach the file %2 instead.</source>
        <translation type="vanished">Le préréglage %1 est trop gros pour être envoyé par courriel&#xa0;; joignez plutôt le fichier %2.</translation>
    </message>
    <message>
        <source>No mail program could be started to send the preset %1. Its file is %2: attach it to a mail to %3.</source>
        <translation type="vanished">Aucun logiciel de courrier n&apos;a pu être lancé pour envoyer le préréglage %1. Son fichier est %2&#xa0;: joignez-le à un courriel à %3.</translation>
    </message>
    <message>
        <source>%1 loaded: 1 option changed.</source>
        <translation type="vanished">%1 chargé&#xa0;: 1 option modifiée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 loaded: %n options changed.</source>
        <translation type="vanished">
            <numerusform>%1 chargé&#xa0;: %n option modifiée.</numerusform>
            <numerusform>%1 chargé&#xa0;: %n options modifiées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuner::OptionSearch</name>
    <message>
        <source>Find an option</source>
        <translation type="vanished">Chercher une option</translation>
    </message>
    <message>
        <source>Type part of an option&apos;s caption or help; Down goes to the matches, Escape clears.</source>
        <translation type="vanished">Tapez une partie du libellé ou de l&apos;aide d&apos;une option&#xa0;; Bas va aux résultats, Échap efface.</translation>
    </message>
    <message>
        <source>Options found</source>
        <translation type="vanished">Options trouvées</translation>
    </message>
    <message>
        <source>No option matches.</source>
        <translation type="vanished">Aucune option ne correspond.</translation>
    </message>
</context>
<context>
    <name>tuner::SystemTuningPage</name>
    <message>
        <source>Hard disk</source>
        <translation type="vanished">Disque dur</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation type="vanished">Mémoire</translation>
    </message>
    <message>
        <source>Autorun programs</source>
        <translation type="vanished">Programmes au démarrage</translation>
    </message>
    <message>
        <source>Autorun services</source>
        <translation type="vanished">Services au démarrage</translation>
    </message>
    <message>
        <source>Virtual memory</source>
        <translation type="vanished">Mémoire virtuelle</translation>
    </message>
    <message>
        <source>Scan and defrag your HD regularly : </source>
        <translation type="vanished">Analysez et défragmentez souvent votre disque&#xa0;: </translation>
    </message>
    <message>
        <source>Launch Scandisk</source>
        <translation type="vanished">Lancer Scandisk</translation>
    </message>
    <message>
        <source>Launch Defrag</source>
        <translation type="vanished">Lancer Defrag</translation>
    </message>
    <message>
        <source> HD Cache </source>
        <translation type="vanished"> Cache disque </translation>
    </message>
    <message>
        <source>Decrease values to gain memory, increase to gain HD performance.</source>
        <translation type="vanished">Baissez les valeurs pour gagner de la mémoire, montez-les pour accélérer le disque.</translation>
    </message>
    <message>
        <source>Recommended for your setup :</source>
        <translation type="vanished">Recommandé pour votre système&#xa0;:</translation>
    </message>
    <message>
        <source>Chunk size :</source>
        <translation type="vanished">Taille des blocs&#xa0;:</translation>
    </message>
    <message>
        <source>Max disk cache :</source>
        <translation type="vanished">Cache disque max.&#xa0;:</translation>
    </message>
    <message>
        <source>Min disk cache :</source>
        <translation type="vanished">Cache disque min.&#xa0;:</translation>
    </message>
    <message>
        <source>Restore previous</source>
        <translation type="vanished">Valeurs précédentes</translation>
    </message>
    <message>
        <source>These changes will need a restart to take effect.</source>
        <translation type="vanished">Ces changements prendront effet après un redémarrage.</translation>
    </message>
    <message>
        <source>You should activate DMA for all your hard disks if supported.</source>
        <translation type="vanished">Activez le DMA sur tous vos disques durs qui le permettent.</translation>
    </message>
    <message>
        <source>You can free up some memory by removing auto-startup programs : </source>
        <translation type="vanished">Vous pouvez libérer de la mémoire en retirant des programmes lancés au démarrage&#xa0;: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Supprimer</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet !!!</source>
        <translation type="vanished">Désolé, pas encore disponible&#xa0;!</translation>
    </message>
    <message>
        <source>You can improve your performance by setting appropriately the virtual memory : </source>
        <translation type="vanished">Vous pouvez gagner en performances en réglant bien la mémoire virtuelle&#xa0;: </translation>
    </message>
    <message>
        <source>- set Manual  ;</source>
        <translation type="vanished">- choisissez Manuel&#xa0;;</translation>
    </message>
    <message>
        <source>- specify Maximum and Minimum the same size (approx. twice your RAM amount);</source>
        <translation type="vanished">- donnez la même taille au maximum et au minimum (environ deux fois votre RAM)&#xa0;;</translation>
    </message>
    <message>
        <source>You should also :</source>
        <translation type="vanished">Vous devriez aussi&#xa0;:</translation>
    </message>
    <message>
        <source>- put the paging file on another drive ; </source>
        <translation type="vanished">- placer le fichier d&apos;échange sur un autre lecteur&#xa0;; </translation>
    </message>
    <message>
        <source>Open Control panel</source>
        <translation type="vanished">Ouvrir le Panneau de configuration</translation>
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
        <translation>Enregistrer</translation>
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
        <translation type="vanished">Dossier de Gravenmoor&#xa0;:</translation>
    </message>
    <message>
        <source>Set the correct folder of Gravenmoor.</source>
        <translation type="vanished">Indiquez le bon dossier de Gravenmoor.</translation>
    </message>
    <message>
        <source> Tools </source>
        <translation type="vanished"> Outils </translation>
    </message>
    <message>
        <source>Backup INI file</source>
        <translation type="vanished">Sauvegarder l&apos;INI</translation>
    </message>
    <message>
        <source> About </source>
        <translation type="vanished"> À propos </translation>
    </message>
    <message>
        <source>This program is designed to work with 1.19 patch.</source>
        <translation type="vanished">Ce programme est conçu pour le patch 1.19.</translation>
    </message>
    <message>
        <source>You can drop me a line at : </source>
        <translation type="vanished">Vous pouvez m&apos;écrire à&#xa0;: </translation>
    </message>
    <message>
        <source>Suggestions &amp; critiques are welcome!</source>
        <translation type="vanished">Suggestions et critiques bienvenues&#xa0;!</translation>
    </message>
    <message>
        <source> Graphics presets </source>
        <translation type="vanished"> Préréglages graphiques </translation>
    </message>
    <message>
        <source>These options may affect and hinder gameplay.</source>
        <translation type="vanished">Ces options peuvent modifier et gêner le jeu.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="vanished">Muet</translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="vanished">Max</translation>
    </message>
    <message>
        <source>Launch Keymap editor</source>
        <translation type="vanished">Éditer les touches</translation>
    </message>
    <message>
        <source>Arrows sensitivity : </source>
        <translation type="vanished">Sensibilité des flèches&#xa0;: </translation>
    </message>
    <message>
        <source>No misc options have not been implemented yet!</source>
        <translation type="vanished">Aucune option diverse n&apos;existe encore&#xa0;!</translation>
    </message>
    <message>
        <source>if you have any suggestion, please drop me a line at</source>
        <translation type="vanished">pour toute suggestion, écrivez-moi à</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Keymaps|*.kmp|All files|*.*</source>
        <translation type="vanished">Fichiers de touches|*.kmp|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
    <message>
        <source>Changes…</source>
        <translation>Modifications…</translation>
    </message>
    <message>
        <source>Lists what a save would change in options.ini.</source>
        <translation>Liste ce qu&apos;un enregistrement changerait dans options.ini.</translation>
    </message>
    <message>
        <source>No options.ini here yet: the game&apos;s defaults are shown, and Save and exit creates the file with them and your changes.</source>
        <translation>Pas encore d&apos;options.ini ici&#xa0;: les valeurs par défaut du jeu sont affichées, et «&#xa0;Enregistrer&#xa0;» crée le fichier avec elles et vos modifications.</translation>
    </message>
    <message>
        <source>%1 has not been loaded: saving now would replace its options with the ones shown, which are not its own. Choose its folder again with the button beside the folder field, or type it and leave the field, to load it first.</source>
        <translation type="vanished">%1 n&apos;a pas été chargé&#xa0;: enregistrer maintenant remplacerait ses options par celles affichées, qui ne sont pas les siennes. Choisissez de nouveau son dossier avec le bouton à côté du champ, ou tapez-le et quittez le champ, pour le charger d&apos;abord.</translation>
    </message>
    <message>
        <source>Nothing to save: options.ini holds these options.</source>
        <translation>Rien à enregistrer&#xa0;: options.ini contient déjà ces options.</translation>
    </message>
    <message>
        <source>options.ini was changed by another program since it was loaded. Save your settings over it?</source>
        <translation>options.ini a été modifié par un autre programme depuis son chargement. Enregistrer vos réglages par-dessus&#xa0;?</translation>
    </message>
    <message>
        <source>options.ini created at %1.</source>
        <translation>options.ini créé à %1.</translation>
    </message>
    <message>
        <source>Saved at %1.</source>
        <translation>Enregistré à %1.</translation>
    </message>
    <message>
        <source>Save the changes to options.ini?</source>
        <translation>Enregistrer les modifications dans options.ini&#xa0;?</translation>
    </message>
    <message>
        <source>No install of the game was found in a Wine prefix. GRVTuner --find-game lists the places looked at.</source>
        <translation type="vanished">Aucune installation du jeu n&apos;a été trouvée dans un préfixe Wine. GRVTuner --find-game liste les endroits examinés.</translation>
    </message>
    <message>
        <source>Save the changes to options.ini before switching to the install in %1?</source>
        <translation>Enregistrer les modifications dans options.ini avant de passer à l&apos;installation de %1&#xa0;?</translation>
    </message>
    <message>
        <source>There is no options.ini in %1 to back up.</source>
        <translation>Il n&apos;y a pas d&apos;options.ini à sauvegarder dans %1.</translation>
    </message>
    <message>
        <source>options.ini was backed up as %1.</source>
        <translation>options.ini a été sauvegardé sous %1.</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1.</translation>
    </message>
    <message>
        <source>No mail program could be started to write to %1.</source>
        <translation>Aucun logiciel de courrier n&apos;a pu être lancé pour écrire à %1.</translation>
    </message>
    <message>
        <source>Browse for the Gravenmoor folder</source>
        <translation type="vanished">Chercher le dossier de Gravenmoor</translation>
    </message>
    <message>
        <source>Installs...</source>
        <translation type="vanished">Installations...</translation>
    </message>
    <message>
        <source>Choose among the game&apos;s installs</source>
        <translation type="vanished">Choisir parmi les installations du jeu</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="vanished">Licence</translation>
    </message>
    <message>
        <source>Choose the keymap file</source>
        <translation type="vanished">Choisir le fichier de touches</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Saves as Save and exit does and starts the game; when the game ends, asks whether to keep the settings or get the old ones back.</source>
        <translation>Enregistre comme «&#xa0;Enregistrer&#xa0;» et lance le jeu&#xa0;; à la fin du jeu, demande s&apos;il faut garder les réglages ou revenir aux anciens.</translation>
    </message>
    <message>
        <source>Reset to defaults: 1 option changed.</source>
        <translation type="vanished">Valeurs du jeu rétablies&#xa0;: 1 option modifiée.</translation>
    </message>
    <message numerus="yes">
        <source>Reset to defaults: %n options changed.</source>
        <translation type="vanished">
            <numerusform>Valeurs du jeu rétablies&#xa0;: %n option modifiée.</numerusform>
            <numerusform>Valeurs du jeu rétablies&#xa0;: %n options modifiées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing saved: options.ini was loaded again as the other program left it, and the changes made here are gone.</source>
        <translation>Rien n&apos;a été enregistré&#xa0;: options.ini a été rechargé tel que l&apos;autre programme l&apos;a laissé, et les modifications faites ici sont perdues.</translation>
    </message>
</context>
<context>
    <name>tuner::frmSavePreset</name>
    <message>
        <source>Save preset</source>
        <translation type="vanished">Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Save options of the following pages : </source>
        <translation type="vanished">Enregistrer les options des pages suivantes&#xa0;: </translation>
    </message>
    <message>
        <source>General</source>
        <translation type="vanished">Général</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="vanished">Moteur</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="vanished">Éclairage</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation type="vanished">Caches</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="vanished">Autres</translation>
    </message>
    <message>
        <source>Preset name : </source>
        <translation type="vanished">Nom du préréglage&#xa0;: </translation>
    </message>
    <message>
        <source>Author / notes : </source>
        <translation type="vanished">Auteur / notes&#xa0;: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="vanished">Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Preset name :</source>
        <translation type="vanished">Nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Author / notes :</source>
        <translation type="vanished">Auteur / notes&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a preset name.</source>
        <translation type="vanished">Saisissez un nom de préréglage.</translation>
    </message>
    <message>
        <source>Check the pages whose options to save.</source>
        <translation type="vanished">Cochez les pages dont les options sont à enregistrer.</translation>
    </message>
</context>
</TS>
