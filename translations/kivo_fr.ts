<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CharacterIndex</name>
    <message>
        <source>%1 needs %2 ranges of states; a button can have at most %3.</source>
        <translation>%1 demande %2 plages d’états ; un bouton peut en avoir au plus %3.</translation>
    </message>
    <message>
        <source>The index has %1 buttons; it can have at most %2. Beyond the limit: %3.</source>
        <translation>L’index a %1 boutons ; il peut en avoir au plus %2. Au-delà de la limite : %3.</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>DataGrid reload error.</source>
        <translation>Erreur au rechargement de la matrice.</translation>
    </message>
</context>
<context>
    <name>DeltaImport</name>
    <message>
        <source>%1: &quot;%2&quot; cannot be read; ignored</source>
        <translation>%1 : « %2 » ne peut pas être lu ; ignoré</translation>
    </message>
    <message>
        <source>%1: character %2 does not exist; ignored</source>
        <translation>%1 : le caractère %2 n’existe pas ; ignoré</translation>
    </message>
    <message>
        <source>%1: a second heading for character %2; ignored</source>
        <translation>%1 : un second titre pour le caractère %2 ; ignoré</translation>
    </message>
    <message>
        <source>no *NUMBER OF CHARACTERS with a number</source>
        <translation>pas de *NUMBER OF CHARACTERS avec un nombre</translation>
    </message>
    <message>
        <source>characters %1 to %2: beyond the %3 characters an import reads; skipped</source>
        <translation>caractères %1 à %2 : au-delà des %3 caractères qu’une importation lit ; omis</translation>
    </message>
    <message>
        <source>chars: &quot;%1&quot; has no character number; ignored</source>
        <translation>chars : « %1 » n’a pas de numéro de caractère ; ignoré</translation>
    </message>
    <message>
        <source>chars, character %1</source>
        <translation>chars, caractère %1</translation>
    </message>
    <message>
        <source>%1: listed again; ignored</source>
        <translation>%1 : listé de nouveau ; ignoré</translation>
    </message>
    <message>
        <source>%1: the text after state %2 cannot be read; ignored</source>
        <translation>%1 : le texte après l’état %2 ne peut pas être lu ; ignoré</translation>
    </message>
    <message>
        <source>%1: state %2 is out of order; ignored</source>
        <translation>%1 : l’état %2 n’est pas dans l’ordre ; ignoré</translation>
    </message>
    <message>
        <source>no *CHARACTER LIST</source>
        <translation>pas de *CHARACTER LIST</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>%1: no &quot;/&quot; ends its name; skipped</source>
        <translation>%1 : aucun « / » ne termine son nom ; omis</translation>
    </message>
    <message>
        <source>character %1, %2: the character does not exist; ignored</source>
        <translation>caractère %1, %2 : le caractère n’existe pas ; ignoré</translation>
    </message>
    <message>
        <source>no *ITEM DESCRIPTIONS</source>
        <translation>pas de *ITEM DESCRIPTIONS</translation>
    </message>
    <message>
        <source>an integer character</source>
        <translation>un caractère entier</translation>
    </message>
    <message>
        <source>a real character</source>
        <translation>un caractère réel</translation>
    </message>
    <message>
        <source>a text character</source>
        <translation>un caractère texte</translation>
    </message>
    <message>
        <source>a multistate character</source>
        <translation>un caractère à plusieurs états</translation>
    </message>
    <message>
        <source>character %1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>caractère %1 : ses textes d’état sont raccourcis à %2 caractères, comme « %3 »</translation>
    </message>
    <message>
        <source>character %1: its name is shortened to &quot;%2&quot;</source>
        <translation>caractère %1 : son nom est raccourci en « %2 »</translation>
    </message>
    <message>
        <source>(no feature)</source>
        <translation>(sans libellé)</translation>
    </message>
    <message>
        <source>character %1 %2: %3; skipped</source>
        <translation>caractère %1 %2 : %3 ; omis</translation>
    </message>
    <message>
        <source>over the %1 numeric characters an import keeps</source>
        <translation>au-delà des %1 caractères numériques qu’une importation garde</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;, item %3: the value &quot;%4&quot; cannot be read (%5); left unknown</source>
        <translation>caractère %1 « %2 », item %3 : la valeur « %4 » ne peut pas être lue (%5) ; laissée inconnue</translation>
    </message>
    <message>
        <source>%1, not in the character list</source>
        <translation>%1, absent de la liste des caractères</translation>
    </message>
    <message>
        <source>character %1: not in the character list; skipped</source>
        <translation>caractère %1 : absent de la liste des caractères ; omis</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; skipped</source>
        <translation>caractère %1 : %2 états listés mais %3 déclarés ; omis</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; the first %4 used</source>
        <translation>caractère %1 : %2 états listés mais %3 déclarés ; les %4 premiers utilisés</translation>
    </message>
    <message>
        <source>over the editor&apos;s limit of %1 states</source>
        <translation>au-delà de la limite de l’éditeur de %1 états</translation>
    </message>
    <message>
        <source>character %1: the implicit value %2 names no state; ignored</source>
        <translation>caractère %1 : la valeur implicite %2 ne désigne aucun état ; ignorée</translation>
    </message>
    <message>
        <source>item %1: no name; named &quot;%2&quot;</source>
        <translation>item %1 : pas de nom ; nommé « %2 »</translation>
    </message>
    <message>
        <source>item %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>item %1 : le nom de %2 caractères est raccourci à %3 : « %4 »</translation>
    </message>
    <message>
        <source>character %1, item %2: the value &quot;%3&quot; cannot be read; ignored</source>
        <translation>caractère %1, item %2 : la valeur « %3 » ne peut pas être lue ; ignorée</translation>
    </message>
    <message>
        <source>character %1, item %2: state %3 does not exist; ignored</source>
        <translation>caractère %1, item %2 : l’état %3 n’existe pas ; ignoré</translation>
    </message>
    <message>
        <source>character %1, item %2: the character does not exist; ignored</source>
        <translation>caractère %1, item %2 : le caractère n’existe pas ; ignoré</translation>
    </message>
    <message>
        <source>character %1, item %2: recorded although character %3 makes it inapplicable; ignored</source>
        <translation>caractère %1, item %2 : noté bien que le caractère %3 le rende inapplicable ; ignoré</translation>
    </message>
    <message>
        <source>item %1: its name leaves no room in its record for its notes file; the notes are left out</source>
        <translation>item %1 : son nom ne laisse pas de place dans son enregistrement pour son fichier de notes ; les notes sont omises</translation>
    </message>
    <message>
        <source>items %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>items %1 à %2 : au-delà de la limite de l’éditeur de %3 taxons ; omis</translation>
    </message>
    <message>
        <source>%1: %2 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1 : %2 caractères n’ont pas de forme Windows-1252 et sont devenus « ? »</translation>
    </message>
    <message>
        <source>not a DELTA file: %1</source>
        <translation>pas un fichier DELTA : %1</translation>
    </message>
    <message>
        <source>index: characters %1 to %2: over the index file&apos;s limit of %3 buttons; no buttons</source>
        <translation>index : caractères %1 à %2 : au-delà de la limite du fichier d’index de %3 boutons ; pas de boutons</translation>
    </message>
    <message numerus="yes">
        <source>%n button</source>
        <translation>
            <numerusform>%n bouton</numerusform>
            <numerusform>%n boutons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons</source>
        <translation>
            <numerusform>%n bouton</numerusform>
            <numerusform>%n boutons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <translation>
            <numerusform>%n groupe</numerusform>
            <numerusform>%n groupes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation>
            <numerusform>%n groupe</numerusform>
            <numerusform>%n groupes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 of up to %3 consecutive characters</source>
        <translation>%1, un par caractère à plusieurs états, en %2 d’au plus %3 caractères consécutifs</translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 by the data set&apos;s character headings</source>
        <translation>%1, un par caractère à plusieurs états, en %2 selon les titres de caractères du jeu de données</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save changes to the %1 key?</source>
        <translation>Enregistrer les modifications de la clé %1 ?</translation>
    </message>
    <message>
        <source>Open KIVO key</source>
        <translation>Ouvrir une clé KIVO</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>Clés KIVO (*.des)</translation>
    </message>
    <message>
        <source>The key could not be loaded.</source>
        <translation>La clé n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>KIVO key &apos;%1&apos; could not be opened.  Please check that the four main files (.des, .tax, .chr, and .dat) are present in the same folder.</source>
        <translation>La clé KIVO « %1 » n’a pas pu être ouverte.  Vérifiez que les quatre fichiers principaux (.des, .tax, .chr et .dat) se trouvent dans le même dossier.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?  Yes overwrites the key on disk, No saves this key under another name, Cancel leaves it unsaved.</source>
        <translation>Voulez-vous l’écraser ?  Oui écrase la clé sur le disque, Non enregistre cette clé sous un autre nom, Annuler la laisse non enregistrée.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The key was not saved; its files on disk are as they were before.</source>
        <translation>La clé n’a pas été enregistrée ; ses fichiers sur le disque sont restés tels quels.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Set the selected cells to:</source>
        <translation>Mettre les cellules choisies à :</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Déplacer vers...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy with &amp;names</source>
        <translation>Copier avec les &amp;noms</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Remplir...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Select a taxon on the Taxa page, or a character state on the Character states page, to move it to another number.</source>
        <translation>Choisissez un taxon dans la page Taxons, ou un état de caractère dans la page États de caractère, pour le déplacer vers un autre numéro.</translation>
    </message>
</context>
<context>
    <name>EditorPages</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Taxons</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>États de caractère</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Numeric characters</source>
        <translation>Caractères numériques</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Import DELTA</source>
        <translation>Importer DELTA</translation>
    </message>
    <message>
        <source>DELTA data set %1</source>
        <translation>Jeu de données DELTA %1</translation>
    </message>
    <message>
        <source>Import spreadsheet</source>
        <translation>Importer un tableur</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv *.tsv *.txt)</source>
        <translation>Tableaux (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Spreadsheet %1</source>
        <translation>Tableau %1</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Exporter un tableur</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv)</source>
        <translation>Tableaux (*.csv)</translation>
    </message>
    <message>
        <source>Import SDD</source>
        <translation>Importer SDD</translation>
    </message>
    <message>
        <source>SDD documents (*.xml *.sdd)</source>
        <translation>Documents SDD (*.xml *.sdd)</translation>
    </message>
    <message>
        <source>SDD document %1</source>
        <translation>Document SDD %1</translation>
    </message>
    <message>
        <source>The export is written. It left out:</source>
        <translation>L’export est écrit. Il a laissé de côté :</translation>
    </message>
    <message>
        <source>Export SDD</source>
        <translation>Exporter SDD</translation>
    </message>
    <message>
        <source>SDD documents (*.xml)</source>
        <translation>Documents SDD (*.xml)</translation>
    </message>
    <message>
        <source>Export NEXUS</source>
        <translation>Exporter NEXUS</translation>
    </message>
    <message>
        <source>NEXUS files (*.nex)</source>
        <translation>Fichiers NEXUS (*.nex)</translation>
    </message>
    <message>
        <source>Export DELTA: the folder for specs, chars and items</source>
        <translation>Exporter DELTA : le dossier de specs, chars et items</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is shorter than the key needs: it is cut short, or it is not a KIVO key file</source>
        <translation>Le fichier est plus court que ne l’exige la clé : il est tronqué, ou ce n’est pas un fichier de clé KIVO</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>N’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Le dossier n’est pas vide</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Lien croisé entre périphériques non valide</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier occupé</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descripteur de fichier obsolète</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>... and %1 more like it</source>
        <translation>... et %1 autres du même genre</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Rapport d’importation</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key.</source>
        <translation>%1 : la clé s’est ouverte comme une nouvelle clé non enregistrée.</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key with an index of %2.</source>
        <translation>%1 : la clé s’est ouverte comme une nouvelle clé non enregistrée, avec un index de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 thing was skipped or ignored:</source>
        <translation>
            <numerusform>%1 élément a été omis ou ignoré :</numerusform>
            <numerusform>%1 éléments ont été omis ou ignorés :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 things were skipped or ignored:</source>
        <translation>
            <numerusform>%1 élément a été omis ou ignoré :</numerusform>
            <numerusform>%1 éléments ont été omis ou ignorés :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IndexButtonsModel</name>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
</context>
<context>
    <name>IndexFile</name>
    <message>
        <source>the number of groups, the column width and the gap</source>
        <translation>le nombre de groupes, la largeur de colonne et l’écart</translation>
    </message>
    <message>
        <source>line 1: a column width or gap over %1 units; %1 is used</source>
        <translation>ligne 1 : une largeur de colonne ou un écart de plus de %1 unités ; %1 est utilisé</translation>
    </message>
    <message>
        <source>line 1: %1 groups; only the first %2 are shown</source>
        <translation>ligne 1 : %1 groupes ; seuls les %2 premiers sont affichés</translation>
    </message>
    <message>
        <source>the caption of group %1</source>
        <translation>le titre du groupe %1</translation>
    </message>
    <message>
        <source>the number of buttons of group %1</source>
        <translation>le nombre de boutons du groupe %1</translation>
    </message>
    <message>
        <source>a button text</source>
        <translation>un texte de bouton</translation>
    </message>
    <message>
        <source>the states of a button</source>
        <translation>les états d’un bouton</translation>
    </message>
    <message>
        <source>the last state of a range</source>
        <translation>le dernier état d’une plage</translation>
    </message>
    <message>
        <source>%1 pairs of state numbers</source>
        <translation>%1 paires de numéros d’état</translation>
    </message>
    <message>
        <source>line %1: a button has %2 ranges; only the first %3 are used</source>
        <translation>ligne %1 : un bouton a %2 plages ; seules les %3 premières sont utilisées</translation>
    </message>
    <message>
        <source>line %1: the range %2 to %3 reaches beyond the states 1 to %4 of the key</source>
        <translation>ligne %1 : la plage %2 à %3 dépasse les états 1 à %4 de la clé</translation>
    </message>
    <message>
        <source>the file ends where %1 should follow; the rest of the file is not used</source>
        <translation>le fichier se termine là où devrait suivre %1 ; le reste du fichier n’est pas utilisé</translation>
    </message>
    <message>
        <source>line %1: %2 expected; the rest of the file is not used</source>
        <translation>ligne %1 : %2 attendu ; le reste du fichier n’est pas utilisé</translation>
    </message>
    <message>
        <source>more than %1 buttons; only the first %1 are shown</source>
        <translation>plus de %1 boutons ; seuls les %1 premiers sont affichés</translation>
    </message>
</context>
<context>
    <name>IndexPage</name>
    <message>
        <source>New index</source>
        <translation>Nouvel index</translation>
    </message>
    <message>
        <source>New index from state names</source>
        <translation>Nouvel index d’après les états</translation>
    </message>
    <message>
        <source>in one group</source>
        <translation>en un seul groupe</translation>
    </message>
    <message>
        <source>a group per first word</source>
        <translation>un groupe par premier mot</translation>
    </message>
    <message>
        <source>in groups of 20 buttons</source>
        <translation>par groupes de 20 boutons</translation>
    </message>
    <message>
        <source>How the buttons made from the state names are grouped</source>
        <translation>Comment les boutons tirés des noms d’états sont groupés</translation>
    </message>
    <message>
        <source>Ctrl+Up and Ctrl+Down move the button, Ctrl+Left and Ctrl+Right its group; drag a button to move it to another place</source>
        <translation>Ctrl+Haut et Ctrl+Bas déplacent le bouton, Ctrl+Gauche et Ctrl+Droite son groupe ; faites glisser un bouton pour le déplacer ailleurs</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Add button</source>
        <translation>Ajouter un bouton</translation>
    </message>
    <message>
        <source>Delete button</source>
        <translation>Supprimer le bouton</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>12-18, 40</source>
        <translation>12-18, 40</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>écart</translation>
    </message>
    <message>
        <source>(units of 6 pixels)</source>
        <translation>(unités de 6 pixels)</translation>
    </message>
    <message>
        <source>Group caption</source>
        <translation>Titre du groupe</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texte du bouton</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Column width</source>
        <translation>Largeur de colonne</translation>
    </message>
    <message>
        <source>States of the button</source>
        <translation>États du bouton</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>This key has no index. Make one with &quot;New index&quot; or &quot;New index from state names&quot;.</source>
        <translation>Cette clé n’a pas d’index. Créez-en un avec « Nouvel index » ou « Nouvel index d’après les états ».</translation>
    </message>
    <message>
        <source>States in no button: %1</source>
        <translation>États sans bouton : %1</translation>
    </message>
    <message>
        <source>No state text begins with a feature and a colon, as &quot;Leaf shape: ovate&quot; does, so no index was made.</source>
        <translation>Aucun texte d’état ne commence par un caractère suivi de deux-points, comme « Forme de la feuille : ovale » ; aucun index n’a été créé.</translation>
    </message>
    <message>
        <source>Replace the index with one made from the state names?</source>
        <translation>Remplacer l’index par un index tiré des noms d’états ?</translation>
    </message>
    <message>
        <source>A button text cannot hold &quot;|&quot;: in the index file the text after it is the button&apos;s picture reference. Type the picture in its own box.</source>
        <translation>Un texte de bouton ne peut pas contenir « | » : dans le fichier d’index, le texte qui suit est la référence d’image du bouton. Saisissez l’image dans sa propre case.</translation>
    </message>
</context>
<context>
    <name>IndexRangeText</name>
    <message>
        <source>&quot;%1&quot; is not a state number or a range such as 12-18.</source>
        <translation>« %1 » n’est ni un numéro d’état ni une plage telle que 12-18.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; has no last state.</source>
        <translation>La plage « %1 » n’a pas de dernier état.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond the key&apos;s states: the states are numbered 1 to %2.</source>
        <translation>« %1 » dépasse les états de la clé : les états sont numérotés de 1 à %2.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; ends before it begins.</source>
        <translation>La plage « %1 » se termine avant de commencer.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>The picture of %1 x %2 pixels is larger than this program shows</source>
        <translation>L’image de %1 x %2 pixels est plus grande que ce que ce programme affiche</translation>
    </message>
    <message>
        <source>The progressive picture of %1 x %2 pixels needs more memory than this program gives a picture</source>
        <translation>L’image progressive de %1 x %2 pixels demande plus de mémoire que ce programme n’en accorde à une image</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <translation>Pas assez de mémoire pour l’image</translation>
    </message>
    <message>
        <source>The picture cannot be decoded</source>
        <translation>L’image ne peut pas être décodée</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
</context>
<context>
    <name>JpegHeader</name>
    <message>
        <source>Not a JPEG file: starts with %1 %2</source>
        <translation>Pas un fichier JPEG : commence par %1 %2</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>Fin prématurée du fichier JPEG</translation>
    </message>
    <message>
        <source>Empty input file</source>
        <translation>Fichier d’entrée vide</translation>
    </message>
</context>
<context>
    <name>KeyCheck</name>
    <message>
        <source>is a directory</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>is larger than the %1 MB KivoWin reads</source>
        <translation>dépasse les %1 Mo que KivoWin lit</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>is not a JPEG picture</source>
        <translation>n’est pas une image JPEG</translation>
    </message>
    <message>
        <source>cannot be read as a JPEG picture: %1</source>
        <translation>ne peut pas être lu comme image JPEG : %1</translation>
    </message>
    <message>
        <source>has %1 pixels, more than the %2 million KivoWin shows</source>
        <translation>a %1 pixels, plus que les %2 millions que KivoWin affiche</translation>
    </message>
    <message>
        <source>is a progressive picture of %1 pixels, which needs more memory than KivoWin gives a picture</source>
        <translation>est une image progressive de %1 pixels, qui demande plus de mémoire que KivoWin n’en accorde à une image</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>est tronqué</translation>
    </message>
    <message>
        <source>taxon %1 (%2)</source>
        <translation>taxon %1 (%2)</translation>
    </message>
    <message>
        <source>state %1 (%2)</source>
        <translation>état %1 (%2)</translation>
    </message>
    <message>
        <source>%1 begins with &quot;$&quot;; a short-name key is then read as a long-name one</source>
        <translation>%1 commence par « $ » ; une clé à noms courts est alors lue comme une clé à noms longs</translation>
    </message>
    <message>
        <source>%1 fills its whole %2-character record and may have been cut</source>
        <translation>%1 remplit tout son enregistrement de %2 caractères et a pu être tronqué</translation>
    </message>
    <message>
        <source>%1 has the name of taxon %2</source>
        <translation>%1 porte le nom du taxon %2</translation>
    </message>
    <message>
        <source>%1 has the text of state %2</source>
        <translation>%1 a le texte de l’état %2</translation>
    </message>
    <message>
        <source>%1, %2: code byte %3 is not one of + - * ? and reads as unknown</source>
        <translation>%1, %2 : l’octet de code %3 n’est pas l’un de + - * ? et se lit comme inconnu</translation>
    </message>
    <message>
        <source>%1: no taxon&apos;s cell is known</source>
        <translation>%1 : aucune cellule de taxon n’est connue</translation>
    </message>
    <message>
        <source>%1: no taxon has it</source>
        <translation>%1 : aucun taxon ne l’a</translation>
    </message>
    <message>
        <source>%1: every taxon may have it</source>
        <translation>%1 : tous les taxons peuvent l’avoir</translation>
    </message>
    <message>
        <source>%1: no cell of it is known</source>
        <translation>%1 : aucune de ses cellules n’est connue</translation>
    </message>
    <message>
        <source>numeric character %1 (%2): no taxon&apos;s value is known</source>
        <translation>caractère numérique %1 (%2) : aucune valeur de taxon n’est connue</translation>
    </message>
    <message>
        <source>%1 and %2: %3</source>
        <translation>%1 et %2 : %3</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state separates</source>
        <translation>%1 autres paires de taxons qu’aucun état ne sépare</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state or numeric character separates</source>
        <translation>%1 autres paires de taxons qu’aucun état ni caractère numérique ne sépare</translation>
    </message>
    <message>
        <source>no state separates them</source>
        <translation>aucun état ne les sépare</translation>
    </message>
    <message>
        <source>no state or numeric character separates them</source>
        <translation>aucun état ni caractère numérique ne les sépare</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>bouton d’index « %1 »</translation>
    </message>
    <message>
        <source>%1: index button &quot;%2&quot; lists no states</source>
        <translation>%1 : le bouton d’index « %2 » ne liste aucun état</translation>
    </message>
    <message>
        <source>%1: %2 is in no index button</source>
        <translation>%1 : %2 n’est dans aucun bouton d’index</translation>
    </message>
    <message>
        <source>%1: states %2-%3 are in no index button</source>
        <translation>%1 : les états %2-%3 ne sont dans aucun bouton d’index</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1 : le fichier de notes « %2 » n’est pas dans le dossier de la clé</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is missing</source>
        <translation>%1 : le fichier de notes « %2 » est absent</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; %3</source>
        <translation>%1 : le fichier de notes « %2 » %3</translation>
    </message>
    <message>
        <source>%1: picture &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1 : l’image « %2 » n’est pas dans le dossier de la clé</translation>
    </message>
    <message>
        <source>%1: neither %2 nor %3 exists</source>
        <translation>%1 : ni %2 ni %3 n’existe</translation>
    </message>
    <message>
        <source>%1: picture %2 %3</source>
        <translation>%1 : l’image %2 %3</translation>
    </message>
    <message>
        <source>%1 ends with a partial record of %2 bytes</source>
        <translation>%1 se termine par un enregistrement partiel de %2 octets</translation>
    </message>
    <message>
        <source>%1 holds %2 records; %3 states of %4 taxa need %5</source>
        <translation>%1 contient %2 enregistrements ; %3 états de %4 taxons en demandent %5</translation>
    </message>
    <message>
        <source>%1 holds %2 records more than the counts use</source>
        <translation>%1 contient %2 enregistrements de plus que n’en utilisent les effectifs</translation>
    </message>
    <message>
        <source>%1: %2; KivoEdit and the exports refuse it (a title file holds at most %3 KB)</source>
        <translation>%1 : %2 ; KivoEdit et les exportations le refusent (un fichier de titre contient au plus %3 Ko)</translation>
    </message>
</context>
<context>
    <name>KeyCheckWindow</name>
    <message>
        <source>Check key</source>
        <translation>Vérifier la clé</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>&amp;Vérifier à nouveau</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 problème trouvé.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problèmes trouvés.</translation>
    </message>
    <message>
        <source> Double-click a row to go to its place.</source>
        <translation> Double-cliquez sur une ligne pour aller à son emplacement.</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <source>Edit Title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>New Taxon</source>
        <translation>Nouveau taxon</translation>
    </message>
    <message>
        <source>New Character State</source>
        <translation>Nouvel état de caractère</translation>
    </message>
    <message>
        <source>Rename Taxon</source>
        <translation>Renommer le taxon</translation>
    </message>
    <message>
        <source>Rename Character State</source>
        <translation>Renommer l’état de caractère</translation>
    </message>
    <message>
        <source>Delete Taxon</source>
        <translation>Supprimer le taxon</translation>
    </message>
    <message>
        <source>Delete Character State</source>
        <translation>Supprimer l’état de caractère</translation>
    </message>
    <message>
        <source>Move Taxon</source>
        <translation>Déplacer le taxon</translation>
    </message>
    <message>
        <source>Move Character State</source>
        <translation>Déplacer l’état de caractère</translation>
    </message>
    <message>
        <source>Paste Names</source>
        <translation>Coller les noms</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>New Index</source>
        <translation>Nouvel index</translation>
    </message>
    <message>
        <source>New Index from State Names</source>
        <translation>Nouvel index d’après les états</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>Ajouter un bouton</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Supprimer le bouton</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Déplacer le bouton</translation>
    </message>
    <message>
        <source>Move Group</source>
        <translation>Déplacer le groupe</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Rename Button</source>
        <translation>Renommer le bouton</translation>
    </message>
    <message>
        <source>Set Button Picture</source>
        <translation>Définir l’image du bouton</translation>
    </message>
    <message>
        <source>Set Button States</source>
        <translation>Définir les états du bouton</translation>
    </message>
    <message>
        <source>Set Column Width</source>
        <translation>Définir la largeur de colonne</translation>
    </message>
    <message>
        <source>New Numeric Character</source>
        <translation>Nouveau caractère numérique</translation>
    </message>
    <message>
        <source>Delete Numeric Character</source>
        <translation>Supprimer le caractère numérique</translation>
    </message>
    <message>
        <source>Move Numeric Character</source>
        <translation>Déplacer le caractère numérique</translation>
    </message>
    <message>
        <source>Rename Numeric Character</source>
        <translation>Renommer le caractère numérique</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Changer l’unité</translation>
    </message>
    <message>
        <source>Change Kind</source>
        <translation>Changer le type</translation>
    </message>
    <message>
        <source>Change Value</source>
        <translation>Changer la valeur</translation>
    </message>
</context>
<context>
    <name>KeyDocumentFiles</name>
    <message>
        <source>The numeric characters could not be read from %1: %2.

The key opens without them. Saving it without numeric characters leaves that file as it is.</source>
        <translation>Les caractères numériques n’ont pas pu être lus dans %1 : %2.

La clé s’ouvre sans eux. L’enregistrer sans caractères numériques laisse ce fichier tel quel.</translation>
    </message>
</context>
<context>
    <name>KeyExports</name>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot; is missing; left out</source>
        <translation>taxon %1 : le fichier de notes « %2 » est absent ; omis</translation>
    </message>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot;: %3; left out</source>
        <translation>taxon %1 : le fichier de notes « %2 » : %3 ; omis</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is missing; left out</source>
        <translation>taxon %1 : l’image « %2 » est absente ; omise</translation>
    </message>
    <message>
        <source>%1 control characters that XML cannot hold became &quot;?&quot;</source>
        <translation>%1 caractères de contrôle que XML ne peut pas contenir sont devenus « ? »</translation>
    </message>
    <message>
        <source>%1 numeric values of several ranges, with a middle value or inapplicable are written as SDD&apos;s measures hold them</source>
        <translation>%1 valeurs numériques à plusieurs plages, avec une valeur médiane ou inapplicables sont écrites comme les mesures de SDD les contiennent</translation>
    </message>
    <message>
        <source>the taxa&apos;s %1 notes files and %2 pictures are not part of a DELTA data set; left out</source>
        <translation>les %1 fichiers de notes et %2 images des taxons ne font pas partie d’un jeu de données DELTA ; omis</translation>
    </message>
    <message>
        <source>%1 numeric characters are not part of a standard NEXUS matrix; left out</source>
        <translation>%1 caractères numériques ne font pas partie d’une matrice NEXUS standard ; omis</translation>
    </message>
</context>
<context>
    <name>KeyIndexFile</name>
    <message>
        <source>The index file %1 could not be read (%2). It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>Le fichier d’index %1 n’a pas pu être lu (%2). Il est gardé tel quel et n’est pas réécrit à l’enregistrement de la clé.</translation>
    </message>
    <message>
        <source>The index file %1 cannot be edited here: it breaks the index format or its limits. It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>Le fichier d’index %1 ne peut pas être modifié ici : il enfreint le format d’index ou ses limites. Il est gardé tel quel et n’est pas réécrit à l’enregistrement de la clé.</translation>
    </message>
    <message>
        <source>The index file %1 names states beyond the last state of the key. When the key is saved, those ranges are cut to the key&apos;s states.</source>
        <translation>Le fichier d’index %1 nomme des états au-delà du dernier état de la clé. À l’enregistrement de la clé, ces plages sont coupées aux états de la clé.</translation>
    </message>
</context>
<context>
    <name>KeyProblemKind</name>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doublon</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>separates-nothing</source>
        <translation>ne-sépare-rien</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>paire</translation>
    </message>
    <message>
        <source>index</source>
        <translation>index</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <source>numeric</source>
        <translation>numérique</translation>
    </message>
    <message>
        <source>size</source>
        <translation>taille</translation>
    </message>
</context>
<context>
    <name>KeyProblemModel</name>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
</context>
<context>
    <name>KeySaveLock</name>
    <message>
        <source>another save of this key is under way and did not finish in time; nothing was written</source>
        <translation>un autre enregistrement de cette clé est en cours et n’a pas fini à temps ; rien n’a été écrit</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the save&apos;s lock file is %1, which a save never uses; nothing was written (remove it and save again)</source>
        <translation>le fichier de verrou de l’enregistrement est %1, ce qu’un enregistrement n’utilise jamais ; rien n’a été écrit (supprimez-le et enregistrez de nouveau)</translation>
    </message>
</context>
<context>
    <name>KeySession</name>
    <message>
        <source>This key has %1 taxa and %2 character states. </source>
        <translation>Cette clé a %1 taxons et %2 états de caractère. </translation>
    </message>
    <message>
        <source>KivoEdit and KivoWin open keys of at most %1 taxa and %2 character states, so once saved this key could not be opened again.</source>
        <translation>KivoEdit et KivoWin ouvrent des clés d’au plus %1 taxons et %2 états de caractère ; une fois enregistrée, cette clé ne pourrait plus être ouverte.</translation>
    </message>
    <message>
        <source>Save it anyway? Choose No to go back without saving.</source>
        <translation>L’enregistrer quand même ? Choisissez Non pour revenir sans enregistrer.</translation>
    </message>
    <message>
        <source>The index does not fit the limits of the index file:</source>
        <translation>L’index dépasse les limites du fichier d’index :</translation>
    </message>
    <message>
        <source>Save the index cut to the limits (each button keeps its first 6 ranges, the index its first 201 buttons)? Choose No to go back without saving.</source>
        <translation>Enregistrer l’index réduit aux limites (chaque bouton garde ses 6 premières plages, l’index ses 201 premiers boutons) ? Choisissez Non pour revenir sans enregistrer.</translation>
    </message>
    <message>
        <source>The key %1 has changed on disk since it was opened.</source>
        <translation>La clé %1 a changé sur le disque depuis son ouverture.</translation>
    </message>
</context>
<context>
    <name>KeyTreePage</name>
    <message>
        <source>(missing)</source>
        <translation>(manquant)</translation>
    </message>
    <message>
        <source>(not in the key&apos;s folder: the programs will not open it)</source>
        <translation>(hors du dossier de la clé : les programmes ne l’ouvriront pas)</translation>
    </message>
    <message>
        <source>(found once the key is saved in its folder)</source>
        <translation>(trouvé une fois la clé enregistrée dans son dossier)</translation>
    </message>
    <message>
        <source>Scientific name: %1</source>
        <translation>Nom scientifique : %1</translation>
    </message>
    <message>
        <source>Common name: %1</source>
        <translation>Nom vernaculaire : %1</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>Notes file: %1</source>
        <translation>Fichier de notes : %1</translation>
    </message>
    <message>
        <source>A key needs at least one taxon, so the last taxon cannot be deleted.</source>
        <translation>Une clé a besoin d’au moins un taxon ; le dernier taxon ne peut donc pas être supprimé.</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Taxons</translation>
    </message>
    <message>
        <source>A key needs at least one character state, so the last character state cannot be deleted.</source>
        <translation>Une clé a besoin d’au moins un état de caractère ; le dernier ne peut donc pas être supprimé.</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>États de caractère</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last taxon.</source>
        <translation>La ligne %1 des noms collés tombe après le dernier taxon.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last character state.</source>
        <translation>La ligne %1 des noms collés tombe après le dernier état de caractère.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>Déplacer « %1 » au numéro (1 à %2) :</translation>
    </message>
</context>
<context>
    <name>ListFindBar</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Manage</name>
    <message>
        <source>You can only select unscored states while performing an &quot;Or.&quot;</source>
        <translation>Pendant un « Ou », vous ne pouvez choisir que des états non notés.</translation>
    </message>
    <message>
        <source>If more than about 10 taxa match in a large key, the Differentiating States function may require some time to complete.  Do you want to continue this operation?</source>
        <translation>Si plus d’une dizaine de taxons correspondent dans une grande clé, la recherche des états discriminants peut prendre du temps.  Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Calculating Mismatched States for large keys can require some time.  Do you want to continue this operation?</source>
        <translation>Le calcul des états discordants peut prendre du temps dans une grande clé.  Voulez-vous continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n Taxon Matches</source>
        <translation>
            <numerusform>%n taxon correspond</numerusform>
            <numerusform>%n taxons correspondent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Taxa Match</source>
        <translation>
            <numerusform>%n taxon correspond</numerusform>
            <numerusform>%n taxons correspondent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error allowed</source>
        <translation>
            <numerusform>%n erreur admise</numerusform>
            <numerusform>%n erreurs admises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors allowed</source>
        <translation>
            <numerusform>%n erreur admise</numerusform>
            <numerusform>%n erreurs admises</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown = mismatch</source>
        <translation>inconnu = discordance</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Sorry, the initial working directory &quot;%1&quot; does not exist.</source>
        <translation>Désolé, le dossier de travail initial « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Current default drive is invalid.  The default directory will be changed to /.</source>
        <translation>Le lecteur par défaut n’est pas valide.  Le dossier par défaut devient /.</translation>
    </message>
    <message>
        <source>Sorry, &quot;%1&quot; does not name a KIVO key: give the path of its title file (NAME.DES).</source>
        <translation>Désolé, « %1 » ne désigne pas une clé KIVO : indiquez le chemin de son fichier de titre (NOM.DES).</translation>
    </message>
</context>
<context>
    <name>MeasurementsModel</name>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Connus</translation>
    </message>
    <message>
        <source>Type a value (4.5) or a range (4-6); clear it to take the answer back</source>
        <translation>Tapez une valeur (4.5) ou un intervalle (4-6) ; effacez-la pour retirer la réponse</translation>
    </message>
    <message>
        <source>How many matching taxa have a known value</source>
        <translation>Combien de taxons correspondants ont une valeur connue</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a value nor a range. Type a value such as 4.5 or a range such as 4-6.</source>
        <translation>%1 : « %2 » n’est ni une valeur ni un intervalle. Tapez une valeur comme 4.5 ou un intervalle comme 4-6.</translation>
    </message>
    <message>
        <source>%1: in &quot;%2&quot; the low end is above the high end. Type the lower number first, as in 4-6.</source>
        <translation>%1 : dans « %2 », la borne basse dépasse la borne haute. Tapez d’abord le plus petit nombre, comme dans 4-6.</translation>
    </message>
    <message>
        <source>%1 is counted in whole numbers: &quot;%2&quot; has a fraction.</source>
        <translation>%1 se compte en nombres entiers : « %2 » a une partie décimale.</translation>
    </message>
</context>
<context>
    <name>MeasurementsWindow</name>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Take back the answer of the highlighted character</source>
        <translation>Retirer la réponse du caractère en surbrillance</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Connus</translation>
    </message>
</context>
<context>
    <name>NumericFile</name>
    <message>
        <source>it is not a KIVO numeric characters file</source>
        <translation>ce n’est pas un fichier de caractères numériques KIVO</translation>
    </message>
    <message>
        <source>more lines than the key has taxa</source>
        <translation>plus de lignes que la clé n’a de taxons</translation>
    </message>
    <message>
        <source>the file ends before its counts</source>
        <translation>le fichier se termine avant ses effectifs</translation>
    </message>
    <message>
        <source>the counts cannot be read</source>
        <translation>les effectifs ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>values for %1 taxa, but the key has %2</source>
        <translation>des valeurs pour %1 taxons, mais la clé en a %2</translation>
    </message>
    <message>
        <source>the file ends before the last numeric character</source>
        <translation>le fichier se termine avant le dernier caractère numérique</translation>
    </message>
    <message>
        <source>a numeric character needs a name, a unit and a kind</source>
        <translation>un caractère numérique a besoin d’un nom, d’une unité et d’un type</translation>
    </message>
    <message>
        <source>the kind &quot;%1&quot; is neither integer nor real</source>
        <translation>le type « %1 » n’est ni entier ni réel</translation>
    </message>
    <message>
        <source>the file ends before taxon %1</source>
        <translation>le fichier se termine avant le taxon %1</translation>
    </message>
    <message>
        <source>%1 values for %2 numeric characters</source>
        <translation>%1 valeurs pour %2 caractères numériques</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>a numeric character needs a name</source>
        <translation>un caractère numérique a besoin d’un nom</translation>
    </message>
    <message>
        <source>a name cannot hold a tab or a line break</source>
        <translation>un nom ne peut pas contenir de tabulation ni de saut de ligne</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>un nom de plus de %1 caractères</translation>
    </message>
    <message>
        <source>a unit cannot hold a tab or a line break</source>
        <translation>une unité ne peut pas contenir de tabulation ni de saut de ligne</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 « %2 » : %3</translation>
    </message>
</context>
<context>
    <name>NumericGridModel</name>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Réel</translation>
    </message>
</context>
<context>
    <name>NumericPage</name>
    <message>
        <source>Ne&amp;w</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Add a numeric character after the current one</source>
        <translation>Ajouter un caractère numérique après le caractère courant</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the current numeric character and its values</source>
        <translation>Supprimer le caractère numérique courant et ses valeurs</translation>
    </message>
    <message>
        <source>Move &amp;Back</source>
        <translation>&amp;Reculer</translation>
    </message>
    <message>
        <source>Move the current numeric character one place back (Ctrl+Shift+Left)</source>
        <translation>Reculer le caractère numérique courant d’une place (Ctrl+Maj+Gauche)</translation>
    </message>
    <message>
        <source>Move &amp;On</source>
        <translation>&amp;Avancer</translation>
    </message>
    <message>
        <source>Move the current numeric character one place on (Ctrl+Shift+Right)</source>
        <translation>Avancer le caractère numérique courant d’une place (Ctrl+Maj+Droite)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>N&amp;om :</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unité :</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>This key has no numeric characters. Choose New to add one.</source>
        <translation>Cette clé n’a pas de caractères numériques. Choisissez Nouveau pour en ajouter un.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>Déplacer « %1 » au numéro (1 à %2) :</translation>
    </message>
    <message>
        <source>The name holds a character that the key&apos;s files cannot store.</source>
        <translation>Le nom contient un caractère que les fichiers de la clé ne peuvent pas enregistrer.</translation>
    </message>
    <message>
        <source>The unit holds a character that the key&apos;s files cannot store.</source>
        <translation>L’unité contient un caractère que les fichiers de la clé ne peuvent pas enregistrer.</translation>
    </message>
    <message>
        <source>The key has no numeric characters to paste values into.</source>
        <translation>La clé n’a pas de caractères numériques où coller des valeurs.</translation>
    </message>
</context>
<context>
    <name>NumericPaste</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>There is no such column.</source>
        <translation>Cette colonne n’existe pas.</translation>
    </message>
    <message>
        <source>There are no values to paste.</source>
        <translation>Il n’y a aucune valeur à coller.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>Le bloc de %1 lignes et %2 colonnes ne tient pas : la ligne %3 du bloc tombe après le dernier taxon.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last numeric character.</source>
        <translation>Le bloc de %1 lignes et %2 colonnes ne tient pas : la colonne %3 du bloc tombe après le dernier caractère numérique.</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;): %3</source>
        <translation>%1 (« %2 ») : %3</translation>
    </message>
</context>
<context>
    <name>NumericValue</name>
    <message>
        <source>The value cannot be read: write a number or a range such as 4, 2-5 or (1-)2-5(-8), ranges joined by /, or - when the character does not apply</source>
        <translation>La valeur ne peut pas être lue : écrivez un nombre ou une plage telle que 4, 2-5 ou (1-)2-5(-8), des plages jointes par /, ou - lorsque le caractère ne s’applique pas</translation>
    </message>
    <message>
        <source>The low end of a range is above its high end</source>
        <translation>La borne inférieure d’une plage est au-dessus de sa borne supérieure</translation>
    </message>
    <message>
        <source>The middle value of a range lies outside the range</source>
        <translation>La valeur médiane d’une plage est en dehors de la plage</translation>
    </message>
    <message>
        <source>An extreme lies inside its range: an extreme low must be below the range, an extreme high above it</source>
        <translation>Un extrême se trouve dans sa plage : un extrême bas doit être sous la plage, un extrême haut au-dessus</translation>
    </message>
    <message>
        <source>The character takes whole numbers only</source>
        <translation>Le caractère n’accepte que des nombres entiers</translation>
    </message>
</context>
<context>
    <name>PageEditing</name>
    <message>
        <source>Taxon name cannot be more than 80 text characters in length.</source>
        <translation>Un nom de taxon ne peut pas dépasser 80 caractères.</translation>
    </message>
    <message>
        <source>Character state descriptions cannot be more than 80 text characters in length.</source>
        <translation>Les descriptions d’états de caractère ne peuvent pas dépasser 80 caractères.</translation>
    </message>
</context>
<context>
    <name>PasteParser</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>There are no cells to paste.</source>
        <translation>Il n’y a aucune cellule à coller.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a cell value</source>
        <translation>%1 : « %2 » n’est pas une valeur de cellule</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>Le bloc de %1 lignes et %2 colonnes ne tient pas : la ligne %3 du bloc tombe après le dernier taxon.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last character state.</source>
        <translation>Le bloc de %1 lignes et %2 colonnes ne tient pas : la colonne %3 du bloc tombe après le dernier état de caractère.</translation>
    </message>
</context>
<context>
    <name>PublishCommands</name>
    <message>
        <source>Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an HTML file &quot;%1.html&quot; and a javascript file &quot;%1.js&quot;.

These files are located in %2.

The page runs in a web browser together with the SLIKS program&apos;s main script, &quot;SLIKS-mainscript.js&quot;, which is not part of KIVO: copy it from SLIKS into the same folder before you open %1.html.</source>
        <translation>Conversion en SLIKS terminée.  La clé SLIKS convertie se compose de deux fichiers : un fichier HTML « %1.html » et un fichier JavaScript « %1.js ».

Ces fichiers se trouvent dans %2.

La page fonctionne dans un navigateur Web avec le script principal du programme SLIKS, « SLIKS-mainscript.js », qui ne fait pas partie de KIVO : copiez-le depuis SLIKS dans le même dossier avant d’ouvrir %1.html.</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before converting it to SLIKS?</source>
        <translation>La clé %1 a des modifications non enregistrées.  L’enregistrer avant de la convertir en SLIKS ?</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before exporting it as a web key?</source>
        <translation>La clé %1 a des modifications non enregistrées.  L’enregistrer avant de l’exporter en clé Web ?</translation>
    </message>
    <message>
        <source>Export web key</source>
        <translation>Exporter la clé Web</translation>
    </message>
    <message>
        <source>Web page (index.html)</source>
        <translation>Page Web (index.html)</translation>
    </message>
    <message>
        <source>The web key was written to %1.  Open its index.html in a web browser, or copy the folder to a phone or a web site.</source>
        <translation>La clé Web a été écrite dans %1.  Ouvrez son index.html dans un navigateur Web, ou copiez le dossier sur un téléphone ou un site Web.</translation>
    </message>
    <message>
        <source>Left out of it:</source>
        <translation>Laissé de côté :</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>The folder %1 holds files that the web export did not write:</source>
        <translation>Le dossier %1 contient des fichiers que l’export Web n’a pas écrits :</translation>
    </message>
    <message>
        <source>Replace the web key there?  Its page, scripts and the folder files/ are replaced whole (files/ is emptied); the other files are left alone.</source>
        <translation>Remplacer la clé Web qui s’y trouve ?  Sa page, ses scripts et le dossier files/ sont remplacés en entier (files/ est vidé) ; les autres fichiers restent intacts.</translation>
    </message>
</context>
<context>
    <name>SddImport</name>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; in no namespace, not &quot;Datasets&quot; of &quot;%2&quot;</source>
        <translation>le document n’est pas du SDD : son élément racine est « %1 » sans espace de noms, et non « Datasets » de « %2 »</translation>
    </message>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; of the namespace &quot;%2&quot;, not &quot;Datasets&quot; of &quot;%3&quot;</source>
        <translation>le document n’est pas du SDD : son élément racine est « %1 » de l’espace de noms « %2 », et non « Datasets » de « %3 »</translation>
    </message>
    <message>
        <source>coded description %1: the character &quot;%2&quot; does not exist; ignored</source>
        <translation>description codée %1 : le caractère « %2 » n’existe pas ; ignoré</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; does not exist; ignored</source>
        <translation>description codée %1, caractère « %2 » : l’état « %3 » n’existe pas ; ignoré</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; is not one of its states; ignored</source>
        <translation>description codée %1, caractère « %2 » : l’état « %3 » n’est pas l’un de ses états ; ignoré</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;</source>
        <translation>caractère %1 « %2 »</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sans libellé)</translation>
    </message>
    <message>
        <source>%1: no states; skipped</source>
        <translation>%1 : aucun état ; omis</translation>
    </message>
    <message>
        <source>%1: %2 states, over the editor&apos;s limit of %3 states; skipped</source>
        <translation>%1 : %2 états, au-delà de la limite de l’éditeur de %3 états ; omis</translation>
    </message>
    <message>
        <source>%1: the state id &quot;%2&quot; is used twice; the first is kept</source>
        <translation>%1 : l’identifiant d’état « %2 » est utilisé deux fois ; le premier est gardé</translation>
    </message>
    <message>
        <source>%1: its name is shortened to &quot;%2&quot;</source>
        <translation>%1 : son nom est raccourci en « %2 »</translation>
    </message>
    <message>
        <source>%1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>%1 : ses textes d’état sont raccourcis à %2 caractères, comme « %3 »</translation>
    </message>
    <message>
        <source>%1: over the %2 numeric characters an import keeps; skipped</source>
        <translation>%1 : au-delà des %2 caractères numériques qu’une importation garde ; omis</translation>
    </message>
    <message>
        <source>coded description %1, character %2: the value &quot;%3&quot; cannot be read (%4); left unknown</source>
        <translation>description codée %1, caractère %2 : la valeur « %3 » ne peut pas être lue (%4) ; laissée inconnue</translation>
    </message>
    <message>
        <source>coded description %1: the taxon name &quot;%2&quot; does not exist; named by its own label</source>
        <translation>description codée %1 : le nom de taxon « %2 » n’existe pas ; nommée d’après son propre libellé</translation>
    </message>
    <message>
        <source>coded description %1: &quot;/&quot;, &quot;|&quot; and &quot;&gt;&quot; in its name became blanks</source>
        <translation>description codée %1 : « / », « | » et « &gt; » dans son nom sont devenus des espaces</translation>
    </message>
    <message>
        <source>coded description %1: no name; named &quot;%2&quot;</source>
        <translation>description codée %1 : pas de nom ; nommée « %2 »</translation>
    </message>
    <message>
        <source>coded description %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>description codée %1 : le nom de %2 caractères est raccourci à %3 : « %4 »</translation>
    </message>
    <message>
        <source>natural-language description %1: no coded description of its taxon; skipped</source>
        <translation>description en langage naturel %1 : aucune description codée de son taxon ; omise</translation>
    </message>
    <message>
        <source>is not a file beside the SDD file</source>
        <translation>n’est pas un fichier à côté du fichier SDD</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <source>is not in the SDD file&apos;s folder</source>
        <translation>n’est pas dans le dossier du fichier SDD</translation>
    </message>
    <message>
        <source>is not a JPEG file</source>
        <translation>n’est pas un fichier JPEG</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; does not exist</source>
        <translation>taxon %1 : l’objet média « %2 » n’existe pas</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; %3; left out</source>
        <translation>taxon %1 : l’objet média « %2 » %3 ; omis</translation>
    </message>
    <message>
        <source>is not an image</source>
        <translation>n’est pas une image</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is one more than the one a taxon shows; left out</source>
        <translation>taxon %1 : l’image « %2 » est de trop, un taxon n’en montre qu’une ; omise</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its picture; left out</source>
        <translation>taxon %1 : son enregistrement n’a pas de place pour son image ; omise</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its notes; left out</source>
        <translation>taxon %1 : son enregistrement n’a pas de place pour ses notes ; omises</translation>
    </message>
    <message>
        <source>the document holds no dataset</source>
        <translation>le document ne contient aucun jeu de données</translation>
    </message>
    <message>
        <source>the file holds %1 datasets; the first is imported</source>
        <translation>le fichier contient %1 jeux de données ; le premier est importé</translation>
    </message>
    <message>
        <source>coded descriptions %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>descriptions codées %1 à %2 : au-delà de la limite de l’éditeur de %3 taxons ; omises</translation>
    </message>
    <message>
        <source>descriptive concepts: %1 skipped</source>
        <translation>concepts descriptifs : %1 omis</translation>
    </message>
    <message>
        <source>taxon hierarchies: %1 skipped</source>
        <translation>hiérarchies de taxons : %1 omises</translation>
    </message>
    <message>
        <source>identification keys: %1 skipped</source>
        <translation>clés d’identification : %1 omises</translation>
    </message>
    <message>
        <source>geographic areas: %1 skipped</source>
        <translation>zones géographiques : %1 omises</translation>
    </message>
    <message>
        <source>specimens: %1 skipped</source>
        <translation>spécimens : %1 omis</translation>
    </message>
    <message>
        <source>agents: %1 skipped</source>
        <translation>agents : %1 omis</translation>
    </message>
    <message>
        <source>publications: %1 skipped</source>
        <translation>publications : %1 omises</translation>
    </message>
    <message>
        <source>states that refer to concept states: %1 skipped</source>
        <translation>états qui renvoient à des états de concept : %1 omis</translation>
    </message>
    <message>
        <source>character trees: %1 read for their dependency rules only; their grouping is not kept</source>
        <translation>arbres de caractères : %1 lus pour leurs règles de dépendance seulement ; leur regroupement n’est pas gardé</translation>
    </message>
    <message>
        <source>%1 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1 caractères n’ont pas de forme Windows-1252 et sont devenus « ? »</translation>
    </message>
    <message>
        <source>measures other than Min, Max, UMethLower, UMethUpper and Mean (N, SD and the like): %1 dropped</source>
        <translation>mesures autres que Min, Max, UMethLower, UMethUpper et Mean (N, SD et autres) : %1 abandonnées</translation>
    </message>
    <message>
        <source>%1 texts of over %2 bytes were cut there</source>
        <translation>%1 textes de plus de %2 octets y ont été coupés</translation>
    </message>
    <message>
        <source>not an SDD file: line %1, column %2: %3</source>
        <translation>pas un fichier SDD : ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>not an SDD file: %1</source>
        <translation>pas un fichier SDD : %1</translation>
    </message>
</context>
<context>
    <name>SliksExport</name>
    <message>
        <source>SLIKS holds the yes/no part of the key; the numeric characters of %1 are left out (%2).</source>
        <translation>SLIKS contient la partie oui/non de la clé ; les caractères numériques de %1 sont omis (%2).</translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric character %1.</source>
        <translation>
            <numerusform>SLIKS contient la partie oui/non de la clé ; il omet le %n caractère numérique %1.</numerusform>
            <numerusform>SLIKS contient la partie oui/non de la clé ; il omet les %n caractères numériques %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric characters %1.</source>
        <translation>
            <numerusform>SLIKS contient la partie oui/non de la clé ; il omet le %n caractère numérique %1.</numerusform>
            <numerusform>SLIKS contient la partie oui/non de la clé ; il omet les %n caractères numériques %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>a NUL byte (is the file UTF-16 without its byte order mark?)</source>
        <translation>un octet NUL (le fichier est-il en UTF-16 sans son indicateur d’ordre des octets ?)</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>un guillemet qui n’est jamais fermé</translation>
    </message>
    <message>
        <source>text after the closing quote</source>
        <translation>du texte après le guillemet fermant</translation>
    </message>
    <message>
        <source>no state text</source>
        <translation>pas de texte d’état</translation>
    </message>
    <message>
        <source>the state text of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>le texte d’état de %1 caractères est raccourci à %2 : « %3 »</translation>
    </message>
    <message>
        <source>no taxon name</source>
        <translation>pas de nom de taxon</translation>
    </message>
    <message>
        <source>the taxon name of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>le nom de taxon de %1 caractères est raccourci à %2 : « %3 »</translation>
    </message>
    <message>
        <source>a character with no Windows-1252 form</source>
        <translation>un caractère sans forme Windows-1252</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>the row ends here; its last cell is set to unknown (?)</source>
        <translation>la ligne se termine ici ; sa dernière cellule est mise à inconnu (?)</translation>
    </message>
    <message>
        <source>the row ends here; its last %1 cells are set to unknown (?)</source>
        <translation>la ligne se termine ici ; ses %1 dernières cellules sont mises à inconnu (?)</translation>
    </message>
    <message>
        <source>no state texts in the first row</source>
        <translation>pas de textes d’état dans la première ligne</translation>
    </message>
    <message>
        <source>more than %1 states</source>
        <translation>plus de %1 états</translation>
    </message>
    <message>
        <source>more than %1 numeric characters</source>
        <translation>plus de %1 caractères numériques</translation>
    </message>
    <message>
        <source>a field beyond the last state</source>
        <translation>un champ au-delà du dernier état</translation>
    </message>
    <message>
        <source>more than %1 taxa</source>
        <translation>plus de %1 taxons</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell (+ - * ?)</source>
        <translation>« %1 » n’est pas une cellule (+ - * ?)</translation>
    </message>
    <message>
        <source>no taxa: no row after the state texts</source>
        <translation>pas de taxons : aucune ligne après les textes d’état</translation>
    </message>
</context>
<context>
    <name>StateFinderDialog</name>
    <message>
        <source>Find State</source>
        <translation>Rechercher un état</translation>
    </message>
    <message>
        <source>Words of the state</source>
        <translation>Mots de l’état</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>À propos de KIVO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCharActive</name>
    <message>
        <source>Active Character States</source>
        <translation>États de caractère actifs</translation>
    </message>
</context>
<context>
    <name>TCharBest</name>
    <message>
        <source>Best Character States</source>
        <translation>Meilleurs états de caractère</translation>
    </message>
    <message>
        <source>yes %1 · no %2</source>
        <translation>oui %1 · non %2</translation>
    </message>
    <message>
        <source>%1 (%2 states) · about %3 left</source>
        <translation>%1 (%2 états) · environ %3 restants</translation>
    </message>
</context>
<context>
    <name>TCharCompare</name>
    <message>
        <source>Cells:  </source>
        <translation>Cellules :  </translation>
    </message>
    <message>
        <source>Compare: </source>
        <translation>Comparaison : </translation>
    </message>
    <message>
        <source>known for one taxon only</source>
        <translation>connu pour un seul taxon</translation>
    </message>
</context>
<context>
    <name>TCharDescribe</name>
    <message>
        <source>(variable)</source>
        <translation>(variable)</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
</context>
<context>
    <name>TCharDiff</name>
    <message>
        <source>Differentiating Character States</source>
        <translation>États de caractère discriminants</translation>
    </message>
</context>
<context>
    <name>TCharHistory</name>
    <message>
        <source>History List File (*.HIS)</source>
        <translation>Fichier d’historique (*.HIS)</translation>
    </message>
    <message>
        <source>Character State History</source>
        <translation>Historique des états de caractère</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove the highlighted character state from this window</source>
        <translation>Retirer de cette fenêtre l’état de caractère sélectionné</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Load a history list from a file</source>
        <translation>Charger un historique depuis un fichier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save this history list to a file</source>
        <translation>Enregistrer cet historique dans un fichier</translation>
    </message>
    <message>
        <source>Load History List</source>
        <translation>Charger l’historique</translation>
    </message>
    <message>
        <source>Save History List</source>
        <translation>Enregistrer l’historique</translation>
    </message>
</context>
<context>
    <name>TCharIndex</name>
    <message>
        <source>Index to Character States</source>
        <translation>Index des états de caractère</translation>
    </message>
    <message>
        <source>The index file %1 is not entirely usable; the window shows what it defines:</source>
        <translation>Le fichier d’index %1 n’est pas entièrement utilisable ; la fenêtre montre ce qu’il définit :</translation>
    </message>
</context>
<context>
    <name>TCharMiss</name>
    <message>
        <source>Mismatched States:  </source>
        <translation>États discordants :  </translation>
    </message>
</context>
<context>
    <name>TCharScore</name>
    <message>
        <source>Score Character States</source>
        <translation>Noter les états de caractère</translation>
    </message>
</context>
<context>
    <name>TCharStateForm</name>
    <message>
        <source>&amp;Present</source>
        <translation>&amp;Présent</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Present&quot;</source>
        <translation>Noter l’état de caractère sélectionné « Présent »</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Absent</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Absent&quot;</source>
        <translation>Noter l’état de caractère sélectionné « Absent »</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>Clear scoring of highlighted character state</source>
        <translation>Effacer la note de l’état de caractère sélectionné</translation>
    </message>
    <message>
        <source>Begin &amp;Or</source>
        <translation>Débuter &amp;Ou</translation>
    </message>
    <message>
        <source>End &amp;Or</source>
        <translation>Finir &amp;Ou</translation>
    </message>
    <message>
        <source>End selection of character states to &quot;Or&quot; together</source>
        <translation>Finir le choix des états de caractère à réunir par « Ou »</translation>
    </message>
    <message>
        <source>Begin selection of character states to &quot;Or&quot; together</source>
        <translation>Commencer le choix des états de caractère à réunir par « Ou »</translation>
    </message>
</context>
<context>
    <name>TCharSubset</name>
    <message>
        <source>Character State Subset</source>
        <translation>Sous-ensemble d’états de caractère</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Display image for these character states</source>
        <translation>Afficher l’image de ces états de caractère</translation>
    </message>
</context>
<context>
    <name>TEngKivoKey</name>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found.</source>
        <translation>Désolé, un ou plusieurs fichiers KIVO de la clé %1 sont introuvables.</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Introuvables : </translation>
    </message>
</context>
<context>
    <name>TImageForm</name>
    <message>
        <source>Image Form</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Display the next image</source>
        <translation>Afficher l’image suivante</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précéd.</translation>
    </message>
    <message>
        <source>Display the previous image</source>
        <translation>Afficher l’image précédente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>TKeyTitle</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 KEY</source>
        <translation>CLÉ %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Close all windows?  The scores stay as they are.</source>
        <translation>Fermer toutes les fenêtres ?  Les notes restent telles quelles.</translation>
    </message>
    <message>
        <source>Apologies!  I have not yet completed the help files.</source>
        <translation>Désolé !  Les fichiers d’aide ne sont pas encore terminés.</translation>
    </message>
    <message>
        <source>&amp;Key library on the web</source>
        <translation>&amp;Bibliothèque de clés sur le Web</translation>
    </message>
    <message>
        <source>&amp;Home page of the publisher</source>
        <translation>&amp;Page d’accueil de l’éditeur</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Clé</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation>Ca&amp;ractères</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Noter</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Actifs</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Differentiating</source>
        <translation>&amp;Discriminants</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>&amp;Meilleurs</translation>
    </message>
    <message>
        <source>&amp;Find state...</source>
        <translation>&amp;Rechercher un état...</translation>
    </message>
    <message>
        <source>&amp;Taxa</source>
        <translation>&amp;Taxons</translation>
    </message>
    <message>
        <source>&amp;Matching</source>
        <translation>&amp;Correspondants</translation>
    </message>
    <message>
        <source>&amp;Show mismatches</source>
        <translation>&amp;Afficher les discordances</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparer...</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Décrire</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Bureau</translation>
    </message>
    <message>
        <source>&amp;Score states</source>
        <translation>&amp;Noter les états</translation>
    </message>
    <message>
        <source>Score with &amp;active</source>
        <translation>Noter avec les &amp;actifs</translation>
    </message>
    <message>
        <source>Score with &amp;history</source>
        <translation>Noter avec l’&amp;historique</translation>
    </message>
    <message>
        <source>&amp;Cascade windows</source>
        <translation>Fenêtres en &amp;cascade</translation>
    </message>
    <message>
        <source>&amp;Tile windows</source>
        <translation>Fenêtres en &amp;mosaïque</translation>
    </message>
    <message>
        <source>Close all &amp;windows</source>
        <translation>Fermer toutes les &amp;fenêtres</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>Show &amp;counts</source>
        <translation>Afficher les n&amp;ombres</translation>
    </message>
    <message>
        <source>Show &amp;numbers</source>
        <translation>Afficher les &amp;numéros</translation>
    </message>
    <message>
        <source>&amp;Tolerance...</source>
        <translation>&amp;Tolérance...</translation>
    </message>
    <message>
        <source>&amp;Unknown counts as a mismatch</source>
        <translation>&amp;Inconnu compte comme discordance</translation>
    </message>
    <message>
        <source>&amp;Taxon names</source>
        <translation>Noms des &amp;taxons</translation>
    </message>
    <message>
        <source>&amp;Scientific only</source>
        <translation>&amp;Scientifiques seulement</translation>
    </message>
    <message>
        <source>&amp;Common only</source>
        <translation>&amp;Vernaculaires seulement</translation>
    </message>
    <message>
        <source>&amp;Both names</source>
        <translation>&amp;Les deux noms</translation>
    </message>
    <message>
        <source>&amp;Desktop colours</source>
        <translation>Couleurs du &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Ask before long lists</source>
        <translation>&amp;Demander avant les longues listes</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About KIVO</source>
        <translation>À &amp;propos de KIVO</translation>
    </message>
    <message>
        <source>About &amp;key</source>
        <translation>À propos de la &amp;clé</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Display the Index to Character States window</source>
        <translation>Afficher la fenêtre Index des états de caractère</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Display the Score Character States window</source>
        <translation>Afficher la fenêtre Noter les états de caractère</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actifs</translation>
    </message>
    <message>
        <source>Display the Active Character States window</source>
        <translation>Afficher la fenêtre États de caractère actifs</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Display the Character State History window</source>
        <translation>Afficher la fenêtre Historique des états de caractère</translation>
    </message>
    <message>
        <source>Different.</source>
        <translation>Discrim.</translation>
    </message>
    <message>
        <source>Display the Differentiating Character States window</source>
        <translation>Afficher la fenêtre États de caractère discriminants</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Reset the key</source>
        <translation>Réinitialiser la clé</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Correspondants</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Afficher la fenêtre Taxons correspondants</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discordances</translation>
    </message>
    <message>
        <source>Display the Mismatched Characters States window</source>
        <translation>Afficher la fenêtre États de caractère discordants</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleurs</translation>
    </message>
    <message>
        <source>Display the Best Character States window</source>
        <translation>Afficher la fenêtre Meilleurs états de caractère</translation>
    </message>
    <message>
        <source>The number of taxa that match the selected states</source>
        <translation>Le nombre de taxons qui correspondent aux états choisis</translation>
    </message>
    <message>
        <source>About the %1 &amp;key</source>
        <translation>À propos de la &amp;clé %1</translation>
    </message>
    <message>
        <source>About the &amp;key</source>
        <translation>À propos de la &amp;clé</translation>
    </message>
    <message>
        <source>&amp;Tolerance (%1)...</source>
        <translation>&amp;Tolérance (%1)...</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Ouvrir une clé</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>Clés KIVO (*.des)</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <translation>La page %1 n’a pas pu être ouverte : aucun navigateur Web n’a pu être lancé.</translation>
    </message>
    <message>
        <source>&amp;Measurements</source>
        <translation>Me&amp;sures</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Display the Measurements window</source>
        <translation>Afficher la fenêtre Mesures</translation>
    </message>
</context>
<context>
    <name>TTaxMatch</name>
    <message>
        <source>Matching Taxa</source>
        <translation>Taxons correspondants</translation>
    </message>
    <message>
        <source>Display image of highlighted taxon</source>
        <translation>Afficher l’image du taxon sélectionné</translation>
    </message>
    <message>
        <source>Display notes for the highlighted taxon</source>
        <translation>Afficher les notes du taxon sélectionné</translation>
    </message>
</context>
<context>
    <name>TTaxMismatch</name>
    <message>
        <source>Mismatched Character States</source>
        <translation>États de caractère discordants</translation>
    </message>
    <message>
        <source>Display the image(s) for the highlighted taxon</source>
        <translation>Afficher les images du taxon sélectionné</translation>
    </message>
    <message>
        <source>Display the notes for the highlighted taxon</source>
        <translation>Afficher les notes du taxon sélectionné</translation>
    </message>
</context>
<context>
    <name>TTaxonForm</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Décrire</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparer...</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; could not be found.</source>
        <translation>Désolé, le fichier de notes « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; could not be found.</source>
        <translation>Désolé, le fichier d’image « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Désolé, le fichier de notes « %1 » n’est pas dans le dossier de la clé.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Désolé, le fichier d’image « %1 » n’est pas dans le dossier de la clé.</translation>
    </message>
    <message>
        <source>Notes:  %1</source>
        <translation>Notes :  %1</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Text Form</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>TaxonViews</name>
    <message>
        <source>Not in the index</source>
        <translation>Absent de l’index</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>The text holds the character %1, which a KIVO key cannot store: key files hold only the characters of the Windows-1252 (Western European) character set. The text was not changed.</source>
        <translation>Le texte contient le caractère %1, qu’une clé KIVO ne peut pas enregistrer : les fichiers de clé ne contiennent que les caractères du jeu Windows-1252 (Europe occidentale). Le texte n’a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>À propos de KIVO</translation>
    </message>
    <message>
        <source>&lt;b&gt;The KIVO developers&lt;/b&gt;&lt;br&gt;The key editor of KIVO, the identification keys for floras&lt;br&gt;Copyright &amp;copy; 2026 The KIVO developers</source>
        <translation>&lt;b&gt;Les développeurs de KIVO&lt;/b&gt;&lt;br&gt;L’éditeur de clés de KIVO, les clés d’identification des flores&lt;br&gt;Copyright &amp;copy; 2026 Les développeurs de KIVO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmCopyright</name>
    <message>
        <source>Copyright Notice</source>
        <translation>Avis de droit d’auteur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmKivoEditMain</name>
    <message>
        <source>KIVO Edit</source>
        <translation>KIVO Edit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;SLIKS</source>
        <translation>&amp;SLIKS</translation>
    </message>
    <message>
        <source>&amp;Convert to SLIKS</source>
        <translation>&amp;Convertir en SLIKS</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Export &amp;web key...</source>
        <translation>Exporter la clé &amp;Web...</translation>
    </message>
    <message>
        <source>&amp;Import DELTA...</source>
        <translation>&amp;Importer DELTA...</translation>
    </message>
    <message>
        <source>&amp;Import spreadsheet...</source>
        <translation>Importer un &amp;tableur...</translation>
    </message>
    <message>
        <source>&amp;Export spreadsheet...</source>
        <translation>E&amp;xporter un tableur...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Data entry</source>
        <translation>Sa&amp;isie</translation>
    </message>
    <message>
        <source>By &amp;taxon</source>
        <translation>Par &amp;taxon</translation>
    </message>
    <message>
        <source>By &amp;character state</source>
        <translation>Par état de &amp;caractère</translation>
    </message>
    <message>
        <source>&amp;Individually</source>
        <translation>&amp;Une à une</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Check key</source>
        <translation>&amp;Vérifier la clé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Copyright...</source>
        <translation>&amp;Droit d’auteur...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>KIVO Edit - %1</source>
        <translation>KIVO Edit - %1</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Import S&amp;DD...</source>
        <translation>Importer S&amp;DD...</translation>
    </message>
    <message>
        <source>Export SD&amp;D...</source>
        <translation>Exporter SD&amp;D...</translation>
    </message>
    <message>
        <source>Export DE&amp;LTA...</source>
        <translation>Exporter DE&amp;LTA...</translation>
    </message>
    <message>
        <source>Export &amp;NEXUS...</source>
        <translation>Exporter &amp;NEXUS...</translation>
    </message>
</context>
<context>
    <name>TfrmNewKeyDialog</name>
    <message>
        <source>New Key</source>
        <translation>Nouvelle clé</translation>
    </message>
    <message>
        <source>Initial number of taxa:</source>
        <translation>Nombre initial de taxons :</translation>
    </message>
    <message>
        <source>Initial number of characters:</source>
        <translation>Nombre initial de caractères :</translation>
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
        <source>Enter number of taxa and characters or press &quot;Cancel&quot;.</source>
        <translation>Indiquez le nombre de taxons et de caractères ou appuyez sur « Annuler ».</translation>
    </message>
</context>
<context>
    <name>TfrmOneMoment</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>One moment, please, while the data matrix is being rearranged...</source>
        <translation>Un instant, la matrice de données est en cours de réorganisation...</translation>
    </message>
</context>
<context>
    <name>TreeItemDelegate</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be opened.</source>
        <translation>La clé KIVO demandée est trop grande pour cette version de KIVO.  Elle ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>%1 taxa</source>
        <translation>%1 taxons</translation>
    </message>
    <message>
        <source>%1 character states</source>
        <translation>%1 états de caractère</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>this copy of KIVO opens keys of up to %1 taxa and %2 states</source>
        <translation>cette version de KIVO ouvre des clés jusqu’à %1 taxons et %2 états</translation>
    </message>
    <message>
        <source>Sorry, the directory &quot;%1&quot; does not exist.</source>
        <translation>Désolé, le dossier « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found in the subdirectory %2.  Not found: </source>
        <translation>Désolé, un ou plusieurs fichiers KIVO de la clé %1 sont introuvables dans le sous-dossier %2.  Introuvables : </translation>
    </message>
    <message>
        <source>The numeric characters of this key could not be read, so the key opens with its character states only.</source>
        <translation>Les caractères numériques de cette clé n’ont pas pu être lus ; la clé s’ouvre donc avec ses seuls états de caractère.</translation>
    </message>
</context>
<context>
    <name>WebKeyExport</name>
    <message>
        <source>holds files that the web export did not write</source>
        <translation>contient des fichiers que l’exportation web n’a pas écrits</translation>
    </message>
    <message>
        <source>is not in the key&apos;s folder</source>
        <translation>n’est pas dans le dossier de la clé</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>est absent</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>picture %1</source>
        <translation>l’image %1</translation>
    </message>
    <message>
        <source>%1: %2 %3; left out</source>
        <translation>%1 : %2 %3 ; omis</translation>
    </message>
    <message>
        <source>notes file &quot;%1&quot;</source>
        <translation>le fichier de notes « %1 »</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>bouton d’index « %1 »</translation>
    </message>
    <message>
        <source>numeric file &quot;%1&quot;: %2; its characters left out</source>
        <translation>fichier numérique « %1 » : %2 ; ses caractères omis</translation>
    </message>
</context>
<context>
    <name>idtools</name>
    <message>
        <source>Compare Taxa</source>
        <translation>Comparer des taxons</translation>
    </message>
    <message>
        <source>&amp;First taxon:</source>
        <translation>&amp;Premier taxon :</translation>
    </message>
    <message>
        <source>&amp;Second taxon:</source>
        <translation>&amp;Second taxon :</translation>
    </message>
    <message>
        <source>Describe Taxon</source>
        <translation>Décrire un taxon</translation>
    </message>
    <message>
        <source>&amp;Taxon:</source>
        <translation>&amp;Taxon :</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Scoring errors allowed (0 to 9):</source>
        <translation>Erreurs de notation admises (0 à 9) :</translation>
    </message>
</context>
<context>
    <name>kivokey</name>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>a KEY is needed</source>
        <translation>une KEY (clé) est requise</translation>
    </message>
    <message>
        <source>no key name in %1</source>
        <translation>pas de nom de clé dans %1</translation>
    </message>
    <message>
        <source>KEY and %1 are needed</source>
        <translation>KEY et %1 sont requis</translation>
    </message>
    <message>
        <source>KEY [SCRIPT] is needed</source>
        <translation>KEY [SCRIPT] est requis</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>the key could not be opened: %1</source>
        <translation>la clé n’a pas pu être ouverte : %1</translation>
    </message>
    <message>
        <source>line %1 is not an operation: %2</source>
        <translation>la ligne %1 n&apos;est pas une opération : %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the key %1 has no index file</source>
        <translation>la clé %1 n&apos;a pas de fichier d&apos;index</translation>
    </message>
    <message>
        <source>the key has no taxon %1 (1 to %2, or a taxon&apos;s name)</source>
        <translation>la clé n&apos;a pas de taxon %1 (1 à %2, ou le nom d&apos;un taxon)</translation>
    </message>
    <message>
        <source>several taxa are named %1 (%2); give the number</source>
        <translation>plusieurs taxons s&apos;appellent %1 (%2) ; donnez le numéro</translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>aucun problème trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n problems found</source>
        <translation>
            <numerusform>%n problème trouvé</numerusform>
            <numerusform>%n problèmes trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>usage: kivokey COMMAND KEY [options]

KEY is the path of any file of a key (NAME.DES, .TAX, .CHR, .DAT or .IND).

  info KEY [--json]          taxa, states, taxon layout, records per state, index,
                             and whether KivoWin (10000) and KivoEdit (10000) open the key;
                             the numeric characters, when the key has any
  identify KEY [SCRIPT]      replay a scoring script (file or standard input) through the
                             engine; one JSON line after every operation:
                               present N | absent N | cycle N | clear N | or | reset |
                               history FILE.HIS | delete N     (N from 1; 0 = no selection)
                               tolerance N      (scoring errors allowed, 0 to 9; 0 at start)
                               unknowns-mismatch on|off  (an unknown cell of a scored
                               state counts as a mismatch; off at start)
                               measure C V | measure C A-B | unmeasure C
                               (numeric character C from 1; &quot;.&quot; decimals; a second
                               measure replaces the first)
                             each line also gives &quot;best&quot;, the states worth scoring next,
                             as [[state, left if present, left if absent], ...], and
                             &quot;best_characters&quot;, the index&apos;s buttons asked as one question,
                             as [[button, taxa expected left], ...]; a key with numeric
                             characters adds &quot;measures&quot; ({&quot;C&quot;: [low, high]}) and
                             &quot;best_measures&quot; ([[C, taxa expected left, cut], ...])
  compare KEY A B            the states where taxa A and B differ (one present, the other
                             absent), then those unknown for one of them, with each state&apos;s
                             text and both cells; a taxon by number or by name; numeric
                             characters whose ranges do not overlap, then those known for
                             one taxon only
  describe KEY T             taxon T&apos;s present and variable states with their texts, under
                             the index&apos;s headings when the key has an index, and its
                             known numeric values as written
  sliks KEY [--out DIR] [--date &quot;d mmm yyyy&quot;]
                             write NAME.js and NAME.html for SLIKS
  web KEY --out DIR          write the key as a web page that runs offline in a browser:
                             DIR/index.html, its player, the key&apos;s data and pictures
  resave KEY NEWKEY.des      read the key as KivoEdit opens it, save it under a new name
                             (its index file too)
  index KEY [--json]         the index as KivoWin reads it: groups, buttons, picture
                             references and the states of each button (from 1)
  check KEY [--json]         report what is wrong or weak in a key
  import-delta DIR OUT/NAME.des
                             make a key of the DELTA data set in DIR (specs, chars,
                             items): integer and real characters as numeric characters,
                             text characters as notes; what was skipped goes to stderr
  import-csv FILE.csv|FILE.tsv OUT/NAME.des
                             make a key of a spreadsheet: state texts in the first row,
                             taxon names in the first column, cells + - * ?; a column
                             headed &quot;Name [real, unit]&quot; or &quot;Name [integer]&quot; is numeric
  import-sdd FILE.xml OUT/NAME.des
                             make a key of an SDD document (its first dataset); local
                             JPEG pictures beside it and its texts come along as the
                             taxa&apos;s pictures and notes; what was skipped goes to stderr
  export-csv KEY OUT.csv     the key&apos;s matrix as a spreadsheet (UTF-8, comma-separated)
  export-sdd KEY OUT.xml     the key as an SDD 1.1 document: taxa, characters, cells,
                             title page, notes and pictures (addresses relative to it)
  export-delta KEY DIR       the key as a DELTA data set: DIR/specs, chars and items
  export-nexus KEY OUT.nex   the key&apos;s matrix as a NEXUS DATA block (standard data)

Exit status: 0 success, 1 check found problems, 2 usage or file error.
</source>
        <translation>usage : kivokey COMMANDE KEY [options]

KEY est le chemin de n’importe quel fichier d’une clé (NAME.DES, .TAX, .CHR, .DAT ou .IND).

  info KEY [--json]          taxons, états, disposition des taxons, enregistrements par état,
                             index, et si KivoWin (10000) et KivoEdit (10000) ouvrent la clé ;
                             les caractères numériques, quand la clé en a
  identify KEY [SCRIPT]      rejoue un script de notation (fichier ou entrée standard) dans
                             le moteur ; une ligne JSON après chaque opération :
                               present N | absent N | cycle N | clear N | or | reset |
                               history FILE.HIS | delete N     (N à partir de 1 ; 0 = aucune sélection)
                               tolerance N      (erreurs de notation admises, 0 à 9 ; 0 au départ)
                               unknowns-mismatch on|off  (une cellule inconnue d’un état noté
                               compte comme une discordance ; off au départ)
                               measure C V | measure C A-B | unmeasure C
                               (caractère numérique C à partir de 1 ; décimales avec « . » ;
                               un second measure remplace le premier)
                             chaque ligne donne aussi &quot;best&quot;, les états qu’il vaut la peine
                             de noter ensuite, sous la forme [[état, restants si présent,
                             restants si absent], ...], et &quot;best_characters&quot;, les boutons de
                             l’index posés comme une question, sous la forme [[bouton, taxons
                             restants attendus], ...] ; une clé à caractères numériques
                             ajoute &quot;measures&quot; ({&quot;C&quot;: [low, high]}) et &quot;best_measures&quot;
                             ([[C, taxons restants attendus, coupure], ...])
  compare KEY A B            les états où les taxons A et B diffèrent (l’un présent, l’autre
                             absent), puis ceux inconnus pour l’un d’eux, avec le texte de
                             chaque état et les deux cellules ; un taxon par numéro ou par
                             nom ; les caractères numériques dont les plages ne se
                             chevauchent pas, puis ceux connus pour un seul taxon
  describe KEY T             les états présents et variables du taxon T avec leurs textes,
                             sous les titres de l’index quand la clé a un index, et ses
                             valeurs numériques connues telles qu’écrites
  sliks KEY [--out DIR] [--date &quot;d mmm yyyy&quot;]
                             écrit NAME.js et NAME.html pour SLIKS
  web KEY --out DIR          écrit la clé comme une page web qui fonctionne hors ligne dans un
                             navigateur : DIR/index.html, son lecteur, les données et les
                             images de la clé
  resave KEY NEWKEY.des      lit la clé comme KivoEdit l’ouvre, l’enregistre sous un nouveau
                             nom (son fichier d’index aussi)
  index KEY [--json]         l’index tel que KivoWin le lit : groupes, boutons, références
                             d’images et les états de chaque bouton (à partir de 1)
  check KEY [--json]         signale ce qui est faux ou faible dans une clé
  import-delta DIR OUT/NAME.des
                             fait une clé du jeu de données DELTA de DIR (specs, chars,
                             items) : caractères entiers et réels comme caractères
                             numériques, caractères texte comme notes ; ce qui a été omis
                             va sur stderr
  import-csv FILE.csv|FILE.tsv OUT/NAME.des
                             fait une clé d’un tableur : textes des états dans la première
                             ligne, noms des taxons dans la première colonne, cellules
                             + - * ? ; une colonne intitulée &quot;Name [real, unit]&quot; ou
                             &quot;Name [integer]&quot; est numérique
  import-sdd FILE.xml OUT/NAME.des
                             fait une clé d’un document SDD (son premier jeu de données) ;
                             les images JPEG locales à côté et ses textes deviennent les
                             images et les notes des taxons ; ce qui a été omis va sur stderr
  export-csv KEY OUT.csv     la matrice de la clé comme tableur (UTF-8, séparé par des
                             virgules)
  export-sdd KEY OUT.xml     la clé comme document SDD 1.1 : taxons, caractères, cellules,
                             page de titre, notes et images (adresses relatives au document)
  export-delta KEY DIR       la clé comme jeu de données DELTA : DIR/specs, chars et items
  export-nexus KEY OUT.nex   la matrice de la clé comme bloc DATA NEXUS (données standard)

Code de sortie : 0 succès, 1 la vérification a trouvé des problèmes, 2 erreur d’usage ou de fichier.
</translation>
    </message>
    <message>
        <source>the date must read &quot;d mmm yyyy&quot;, e.g. &quot;7 Mar 2026&quot;</source>
        <translation>la date doit s’écrire « d mmm yyyy », par exemple « 7 Mar 2026 »</translation>
    </message>
    <message>
        <source>KEY --out DIR is needed (and --replace to replace a web key in a folder of other files)</source>
        <translation>KEY --out DIR est nécessaire (et --replace pour remplacer une clé web dans un dossier d’autres fichiers)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>%1 holds files that the web export did not write:%2; nothing was written. Choose another folder, or give --replace to replace the web key there (its files/ is emptied, other files stay)</source>
        <translation>%1 contient des fichiers que l’exportation web n’a pas écrits :%2 ; rien n’a été écrit. Choisissez un autre dossier, ou donnez --replace pour y remplacer la clé web (son files/ est vidé, les autres fichiers restent)</translation>
    </message>
    <message>
        <source>KEY and NEWKEY.des are needed</source>
        <translation>KEY et NEWKEY.des sont nécessaires</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>index: %1</source>
        <translation>index : %1</translation>
    </message>
    <message>
        <source>DIR and OUT/NAME.des are needed</source>
        <translation>DIR et OUT/NAME.des sont nécessaires</translation>
    </message>
    <message>
        <source>FILE.csv and OUT/NAME.des are needed</source>
        <translation>FILE.csv et OUT/NAME.des sont nécessaires</translation>
    </message>
    <message>
        <source>FILE.xml and OUT/NAME.des are needed</source>
        <translation>FILE.xml et OUT/NAME.des sont nécessaires</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>clé : %1</translation>
    </message>
    <message>
        <source>taxa: %1</source>
        <translation>taxons : %1</translation>
    </message>
    <message>
        <source>states: %1</source>
        <translation>états : %1</translation>
    </message>
    <message>
        <source>taxon layout: %1</source>
        <translation>disposition des taxons : %1</translation>
    </message>
    <message>
        <source>long-name</source>
        <translation>noms longs</translation>
    </message>
    <message>
        <source>short-name</source>
        <translation>noms courts</translation>
    </message>
    <message>
        <source>records per state: %1</source>
        <translation>enregistrements par état : %1</translation>
    </message>
    <message>
        <source>index file: %1</source>
        <translation>fichier d’index : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>numeric characters: %1</source>
        <translation>caractères numériques : %1</translation>
    </message>
    <message>
        <source>numeric file: %1</source>
        <translation>fichier numérique : %1</translation>
    </message>
    <message>
        <source>opens it</source>
        <translation>l’ouvre</translation>
    </message>
    <message>
        <source>refuses it</source>
        <translation>la refuse</translation>
    </message>
    <message>
        <source>KivoWin (at most %1): %2</source>
        <translation>KivoWin (au plus %1) : %2</translation>
    </message>
    <message>
        <source>KivoEdit (at most %1): %2</source>
        <translation>KivoEdit (au plus %1) : %2</translation>
    </message>
    <message>
        <source>KEY and a taxon (number or name) are needed</source>
        <translation>KEY et un taxon (numéro ou nom) sont nécessaires</translation>
    </message>
    <message>
        <source>KEY and two taxa (numbers or names) are needed</source>
        <translation>KEY et deux taxons (numéros ou noms) sont nécessaires</translation>
    </message>
</context>
<context>
    <name>platform::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>The new language shows when the program starts again.</source>
        <translation>La nouvelle langue s’affichera au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>platform::QtDialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
</TS>
