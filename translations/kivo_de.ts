<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CharacterIndex</name>
    <message>
        <source>%1 needs %2 ranges of states; a button can have at most %3.</source>
        <translation>%1 braucht %2 Bereiche von Ausprägungen; ein Knopf kann höchstens %3 haben.</translation>
    </message>
    <message>
        <source>The index has %1 buttons; it can have at most %2. Beyond the limit: %3.</source>
        <translation>Der Index hat %1 Knöpfe; er kann höchstens %2 haben. Über der Grenze: %3.</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>DataGrid reload error.</source>
        <translation>Fehler beim Neuladen der Datenmatrix.</translation>
    </message>
</context>
<context>
    <name>DeltaImport</name>
    <message>
        <source>%1: &quot;%2&quot; cannot be read; ignored</source>
        <translation>%1: „%2“ kann nicht gelesen werden; ignoriert</translation>
    </message>
    <message>
        <source>%1: character %2 does not exist; ignored</source>
        <translation>%1: Merkmal %2 existiert nicht; ignoriert</translation>
    </message>
    <message>
        <source>%1: a second heading for character %2; ignored</source>
        <translation>%1: eine zweite Überschrift für Merkmal %2; ignoriert</translation>
    </message>
    <message>
        <source>no *NUMBER OF CHARACTERS with a number</source>
        <translation>kein *NUMBER OF CHARACTERS mit einer Zahl</translation>
    </message>
    <message>
        <source>characters %1 to %2: beyond the %3 characters an import reads; skipped</source>
        <translation>Merkmale %1 bis %2: jenseits der %3 Merkmale, die ein Import liest; übersprungen</translation>
    </message>
    <message>
        <source>chars: &quot;%1&quot; has no character number; ignored</source>
        <translation>chars: „%1“ hat keine Merkmalsnummer; ignoriert</translation>
    </message>
    <message>
        <source>chars, character %1</source>
        <translation>chars, Merkmal %1</translation>
    </message>
    <message>
        <source>%1: listed again; ignored</source>
        <translation>%1: erneut aufgeführt; ignoriert</translation>
    </message>
    <message>
        <source>%1: the text after state %2 cannot be read; ignored</source>
        <translation>%1: der Text nach Ausprägung %2 kann nicht gelesen werden; ignoriert</translation>
    </message>
    <message>
        <source>%1: state %2 is out of order; ignored</source>
        <translation>%1: Ausprägung %2 steht außer der Reihe; ignoriert</translation>
    </message>
    <message>
        <source>no *CHARACTER LIST</source>
        <translation>keine *CHARACTER LIST</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>%1: no &quot;/&quot; ends its name; skipped</source>
        <translation>%1: kein „/“ beendet seinen Namen; übersprungen</translation>
    </message>
    <message>
        <source>character %1, %2: the character does not exist; ignored</source>
        <translation>Merkmal %1, %2: das Merkmal existiert nicht; ignoriert</translation>
    </message>
    <message>
        <source>no *ITEM DESCRIPTIONS</source>
        <translation>keine *ITEM DESCRIPTIONS</translation>
    </message>
    <message>
        <source>an integer character</source>
        <translation>ein ganzzahliges Merkmal</translation>
    </message>
    <message>
        <source>a real character</source>
        <translation>ein reelles Merkmal</translation>
    </message>
    <message>
        <source>a text character</source>
        <translation>ein Textmerkmal</translation>
    </message>
    <message>
        <source>a multistate character</source>
        <translation>ein Merkmal mit mehreren Ausprägungen</translation>
    </message>
    <message>
        <source>character %1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>Merkmal %1: seine Ausprägungstexte werden auf %2 Zeichen gekürzt, etwa „%3“</translation>
    </message>
    <message>
        <source>character %1: its name is shortened to &quot;%2&quot;</source>
        <translation>Merkmal %1: sein Name wird zu „%2“ gekürzt</translation>
    </message>
    <message>
        <source>(no feature)</source>
        <translation>(kein Merkmalstext)</translation>
    </message>
    <message>
        <source>character %1 %2: %3; skipped</source>
        <translation>Merkmal %1 %2: %3; übersprungen</translation>
    </message>
    <message>
        <source>over the %1 numeric characters an import keeps</source>
        <translation>über den %1 numerischen Merkmalen, die ein Import behält</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;, item %3: the value &quot;%4&quot; cannot be read (%5); left unknown</source>
        <translation>Merkmal %1 „%2“, Item %3: der Wert „%4“ kann nicht gelesen werden (%5); bleibt unbekannt</translation>
    </message>
    <message>
        <source>%1, not in the character list</source>
        <translation>%1, nicht in der Merkmalsliste</translation>
    </message>
    <message>
        <source>character %1: not in the character list; skipped</source>
        <translation>Merkmal %1: nicht in der Merkmalsliste; übersprungen</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; skipped</source>
        <translation>Merkmal %1: %2 Ausprägungen aufgeführt, aber %3 angegeben; übersprungen</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; the first %4 used</source>
        <translation>Merkmal %1: %2 Ausprägungen aufgeführt, aber %3 angegeben; die ersten %4 verwendet</translation>
    </message>
    <message>
        <source>over the editor&apos;s limit of %1 states</source>
        <translation>über der Grenze des Editors von %1 Ausprägungen</translation>
    </message>
    <message>
        <source>character %1: the implicit value %2 names no state; ignored</source>
        <translation>Merkmal %1: der implizite Wert %2 nennt keine Ausprägung; ignoriert</translation>
    </message>
    <message>
        <source>item %1: no name; named &quot;%2&quot;</source>
        <translation>Item %1: kein Name; „%2“ genannt</translation>
    </message>
    <message>
        <source>item %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>Item %1: der Name mit %2 Zeichen wird auf %3 gekürzt: „%4“</translation>
    </message>
    <message>
        <source>character %1, item %2: the value &quot;%3&quot; cannot be read; ignored</source>
        <translation>Merkmal %1, Item %2: der Wert „%3“ kann nicht gelesen werden; ignoriert</translation>
    </message>
    <message>
        <source>character %1, item %2: state %3 does not exist; ignored</source>
        <translation>Merkmal %1, Item %2: Ausprägung %3 existiert nicht; ignoriert</translation>
    </message>
    <message>
        <source>character %1, item %2: the character does not exist; ignored</source>
        <translation>Merkmal %1, Item %2: das Merkmal existiert nicht; ignoriert</translation>
    </message>
    <message>
        <source>character %1, item %2: recorded although character %3 makes it inapplicable; ignored</source>
        <translation>Merkmal %1, Item %2: erfasst, obwohl Merkmal %3 es unzutreffend macht; ignoriert</translation>
    </message>
    <message>
        <source>item %1: its name leaves no room in its record for its notes file; the notes are left out</source>
        <translation>Item %1: sein Name lässt in seinem Datensatz keinen Platz für seine Notizdatei; die Notizen werden weggelassen</translation>
    </message>
    <message>
        <source>items %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>Items %1 bis %2: über der Grenze des Editors von %3 Taxa; übersprungen</translation>
    </message>
    <message>
        <source>%1: %2 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1: %2 Zeichen haben keine Windows-1252-Form und wurden zu „?“</translation>
    </message>
    <message>
        <source>not a DELTA file: %1</source>
        <translation>keine DELTA-Datei: %1</translation>
    </message>
    <message>
        <source>index: characters %1 to %2: over the index file&apos;s limit of %3 buttons; no buttons</source>
        <translation>Index: Merkmale %1 bis %2: über der Grenze der Indexdatei von %3 Knöpfen; keine Knöpfe</translation>
    </message>
    <message numerus="yes">
        <source>%n button</source>
        <translation>
            <numerusform>%n Knopf</numerusform>
            <numerusform>%n Knöpfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons</source>
        <translation>
            <numerusform>%n Knopf</numerusform>
            <numerusform>%n Knöpfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 of up to %3 consecutive characters</source>
        <translation>%1, einer je Merkmal mit mehreren Ausprägungen, in %2 von bis zu %3 aufeinanderfolgenden Merkmalen</translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 by the data set&apos;s character headings</source>
        <translation>%1, einer je Merkmal mit mehreren Ausprägungen, in %2 nach den Merkmalsüberschriften des Datensatzes</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save changes to the %1 key?</source>
        <translation>Änderungen am Schlüssel %1 speichern?</translation>
    </message>
    <message>
        <source>Open KIVO key</source>
        <translation>KIVO-Schlüssel öffnen</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>KIVO-Schlüssel (*.des)</translation>
    </message>
    <message>
        <source>The key could not be loaded.</source>
        <translation>Der Schlüssel konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>KIVO key &apos;%1&apos; could not be opened.  Please check that the four main files (.des, .tax, .chr, and .dat) are present in the same folder.</source>
        <translation>Der KIVO-Schlüssel „%1“ konnte nicht geöffnet werden.  Bitte prüfen Sie, ob die vier Hauptdateien (.des, .tax, .chr und .dat) im selben Ordner liegen.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?  Yes overwrites the key on disk, No saves this key under another name, Cancel leaves it unsaved.</source>
        <translation>Möchten Sie ihn überschreiben?  Ja überschreibt den Schlüssel auf der Festplatte, Nein speichert diesen Schlüssel unter einem anderen Namen, Abbrechen lässt ihn ungespeichert.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The key was not saved; its files on disk are as they were before.</source>
        <translation>Der Schlüssel wurde nicht gespeichert; seine Dateien auf der Festplatte sind unverändert.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>variabel</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Set the selected cells to:</source>
        <translation>Die gewählten Zellen setzen auf:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Verschieben nach...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy with &amp;names</source>
        <translation>Kopieren mit &amp;Namen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Füllen...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Select a taxon on the Taxa page, or a character state on the Character states page, to move it to another number.</source>
        <translation>Wählen Sie ein Taxon auf der Seite Taxa oder eine Merkmalsausprägung auf der Seite Merkmalsausprägungen, um es an eine andere Nummer zu verschieben.</translation>
    </message>
</context>
<context>
    <name>EditorPages</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Numeric characters</source>
        <translation>Numerische Merkmale</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Import DELTA</source>
        <translation>DELTA importieren</translation>
    </message>
    <message>
        <source>DELTA data set %1</source>
        <translation>DELTA-Datensatz %1</translation>
    </message>
    <message>
        <source>Import spreadsheet</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv *.tsv *.txt)</source>
        <translation>Tabellen (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Spreadsheet %1</source>
        <translation>Tabelle %1</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv)</source>
        <translation>Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>Import SDD</source>
        <translation>SDD importieren</translation>
    </message>
    <message>
        <source>SDD documents (*.xml *.sdd)</source>
        <translation>SDD-Dokumente (*.xml *.sdd)</translation>
    </message>
    <message>
        <source>SDD document %1</source>
        <translation>SDD-Dokument %1</translation>
    </message>
    <message>
        <source>The export is written. It left out:</source>
        <translation>Der Export ist geschrieben. Ausgelassen wurde:</translation>
    </message>
    <message>
        <source>Export SDD</source>
        <translation>SDD exportieren</translation>
    </message>
    <message>
        <source>SDD documents (*.xml)</source>
        <translation>SDD-Dokumente (*.xml)</translation>
    </message>
    <message>
        <source>Export NEXUS</source>
        <translation>NEXUS exportieren</translation>
    </message>
    <message>
        <source>NEXUS files (*.nex)</source>
        <translation>NEXUS-Dateien (*.nex)</translation>
    </message>
    <message>
        <source>Export DELTA: the folder for specs, chars and items</source>
        <translation>DELTA exportieren: der Ordner für specs, chars und items</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is shorter than the key needs: it is cut short, or it is not a KIVO key file</source>
        <translation>Die Datei ist kürzer, als der Schlüssel braucht: Sie ist abgeschnitten, oder sie ist keine KIVO-Schlüsseldatei</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz ist überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen aus symbolischen Verknüpfungen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Das Verzeichnis ist nicht leer</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültige Verknüpfung über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Veralteter Dateizugriff</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>... and %1 more like it</source>
        <translation>... und %1 weitere dieser Art</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key.</source>
        <translation>%1: Der Schlüssel wurde als neuer, ungespeicherter Schlüssel geöffnet.</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key with an index of %2.</source>
        <translation>%1: Der Schlüssel wurde als neuer, ungespeicherter Schlüssel mit einem Index aus %2 geöffnet.</translation>
    </message>
    <message numerus="yes">
        <source>%1 thing was skipped or ignored:</source>
        <translation>
            <numerusform>%1 Angabe wurde übersprungen oder ignoriert:</numerusform>
            <numerusform>%1 Angaben wurden übersprungen oder ignoriert:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 things were skipped or ignored:</source>
        <translation>
            <numerusform>%1 Angabe wurde übersprungen oder ignoriert:</numerusform>
            <numerusform>%1 Angaben wurden übersprungen oder ignoriert:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IndexButtonsModel</name>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
</context>
<context>
    <name>IndexFile</name>
    <message>
        <source>the number of groups, the column width and the gap</source>
        <translation>die Anzahl der Gruppen, die Spaltenbreite und der Abstand</translation>
    </message>
    <message>
        <source>line 1: a column width or gap over %1 units; %1 is used</source>
        <translation>Zeile 1: eine Spaltenbreite oder ein Abstand über %1 Einheiten; %1 wird verwendet</translation>
    </message>
    <message>
        <source>line 1: %1 groups; only the first %2 are shown</source>
        <translation>Zeile 1: %1 Gruppen; nur die ersten %2 werden gezeigt</translation>
    </message>
    <message>
        <source>the caption of group %1</source>
        <translation>die Überschrift von Gruppe %1</translation>
    </message>
    <message>
        <source>the number of buttons of group %1</source>
        <translation>die Anzahl der Knöpfe von Gruppe %1</translation>
    </message>
    <message>
        <source>a button text</source>
        <translation>ein Knopftext</translation>
    </message>
    <message>
        <source>the states of a button</source>
        <translation>die Ausprägungen eines Knopfes</translation>
    </message>
    <message>
        <source>the last state of a range</source>
        <translation>die letzte Ausprägung eines Bereichs</translation>
    </message>
    <message>
        <source>%1 pairs of state numbers</source>
        <translation>%1 Paare von Ausprägungsnummern</translation>
    </message>
    <message>
        <source>line %1: a button has %2 ranges; only the first %3 are used</source>
        <translation>Zeile %1: ein Knopf hat %2 Bereiche; nur die ersten %3 werden verwendet</translation>
    </message>
    <message>
        <source>line %1: the range %2 to %3 reaches beyond the states 1 to %4 of the key</source>
        <translation>Zeile %1: der Bereich %2 bis %3 reicht über die Ausprägungen 1 bis %4 des Schlüssels hinaus</translation>
    </message>
    <message>
        <source>the file ends where %1 should follow; the rest of the file is not used</source>
        <translation>die Datei endet, wo %1 folgen sollte; der Rest der Datei wird nicht verwendet</translation>
    </message>
    <message>
        <source>line %1: %2 expected; the rest of the file is not used</source>
        <translation>Zeile %1: %2 erwartet; der Rest der Datei wird nicht verwendet</translation>
    </message>
    <message>
        <source>more than %1 buttons; only the first %1 are shown</source>
        <translation>mehr als %1 Knöpfe; nur die ersten %1 werden gezeigt</translation>
    </message>
</context>
<context>
    <name>IndexPage</name>
    <message>
        <source>New index</source>
        <translation>Neuer Index</translation>
    </message>
    <message>
        <source>New index from state names</source>
        <translation>Neuer Index aus den Ausprägungen</translation>
    </message>
    <message>
        <source>in one group</source>
        <translation>in einer Gruppe</translation>
    </message>
    <message>
        <source>a group per first word</source>
        <translation>eine Gruppe je erstem Wort</translation>
    </message>
    <message>
        <source>in groups of 20 buttons</source>
        <translation>in Gruppen zu 20 Knöpfen</translation>
    </message>
    <message>
        <source>How the buttons made from the state names are grouped</source>
        <translation>Wie die aus den Ausprägungen gebildeten Knöpfe gruppiert werden</translation>
    </message>
    <message>
        <source>Ctrl+Up and Ctrl+Down move the button, Ctrl+Left and Ctrl+Right its group; drag a button to move it to another place</source>
        <translation>Strg+Auf und Strg+Ab verschieben den Knopf, Strg+Links und Strg+Rechts seine Gruppe; ziehen Sie einen Knopf, um ihn an eine andere Stelle zu verschieben</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Add button</source>
        <translation>Knopf hinzufügen</translation>
    </message>
    <message>
        <source>Delete button</source>
        <translation>Knopf löschen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>12-18, 40</source>
        <translation>12-18, 40</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>(units of 6 pixels)</source>
        <translation>(Einheiten zu 6 Pixeln)</translation>
    </message>
    <message>
        <source>Group caption</source>
        <translation>Gruppentitel</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Knopftext</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Ausprägungen</translation>
    </message>
    <message>
        <source>Column width</source>
        <translation>Spaltenbreite</translation>
    </message>
    <message>
        <source>States of the button</source>
        <translation>Ausprägungen des Knopfs</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>This key has no index. Make one with &quot;New index&quot; or &quot;New index from state names&quot;.</source>
        <translation>Dieser Schlüssel hat keinen Index. Legen Sie einen mit „Neuer Index“ oder „Neuer Index aus den Ausprägungen“ an.</translation>
    </message>
    <message>
        <source>States in no button: %1</source>
        <translation>Ausprägungen ohne Knopf: %1</translation>
    </message>
    <message>
        <source>No state text begins with a feature and a colon, as &quot;Leaf shape: ovate&quot; does, so no index was made.</source>
        <translation>Kein Ausprägungstext beginnt mit einem Merkmal und einem Doppelpunkt wie „Blattform: eiförmig“; daher wurde kein Index angelegt.</translation>
    </message>
    <message>
        <source>Replace the index with one made from the state names?</source>
        <translation>Den Index durch einen aus den Ausprägungen gebildeten ersetzen?</translation>
    </message>
    <message>
        <source>A button text cannot hold &quot;|&quot;: in the index file the text after it is the button&apos;s picture reference. Type the picture in its own box.</source>
        <translation>Ein Knopftext darf kein „|“ enthalten: In der Indexdatei ist der Text danach der Bildverweis des Knopfs. Geben Sie das Bild in seinem eigenen Feld ein.</translation>
    </message>
</context>
<context>
    <name>IndexRangeText</name>
    <message>
        <source>&quot;%1&quot; is not a state number or a range such as 12-18.</source>
        <translation>„%1“ ist keine Ausprägungsnummer und kein Bereich wie 12-18.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; has no last state.</source>
        <translation>Der Bereich „%1“ hat keine letzte Ausprägung.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond the key&apos;s states: the states are numbered 1 to %2.</source>
        <translation>„%1“ liegt jenseits der Ausprägungen des Schlüssels: die Ausprägungen sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; ends before it begins.</source>
        <translation>Der Bereich „%1“ endet, bevor er beginnt.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>The picture of %1 x %2 pixels is larger than this program shows</source>
        <translation>Das Bild mit %1 x %2 Pixeln ist größer, als dieses Programm zeigt</translation>
    </message>
    <message>
        <source>The progressive picture of %1 x %2 pixels needs more memory than this program gives a picture</source>
        <translation>Das progressive Bild mit %1 x %2 Pixeln braucht mehr Speicher, als dieses Programm einem Bild gibt</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <translation>Nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>The picture cannot be decoded</source>
        <translation>Das Bild kann nicht entschlüsselt werden</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>JpegHeader</name>
    <message>
        <source>Not a JPEG file: starts with %1 %2</source>
        <translation>Keine JPEG-Datei: beginnt mit %1 %2</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>Die JPEG-Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>Empty input file</source>
        <translation>Leere Eingabedatei</translation>
    </message>
</context>
<context>
    <name>KeyCheck</name>
    <message>
        <source>is a directory</source>
        <translation>ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>is larger than the %1 MB KivoWin reads</source>
        <translation>ist größer als die %1 MB, die KivoWin liest</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is not a JPEG picture</source>
        <translation>ist kein JPEG-Bild</translation>
    </message>
    <message>
        <source>cannot be read as a JPEG picture: %1</source>
        <translation>kann nicht als JPEG-Bild gelesen werden: %1</translation>
    </message>
    <message>
        <source>has %1 pixels, more than the %2 million KivoWin shows</source>
        <translation>hat %1 Pixel, mehr als die %2 Millionen, die KivoWin zeigt</translation>
    </message>
    <message>
        <source>is a progressive picture of %1 pixels, which needs more memory than KivoWin gives a picture</source>
        <translation>ist ein progressives Bild mit %1 Pixeln, das mehr Speicher braucht, als KivoWin einem Bild gibt</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>ist abgeschnitten</translation>
    </message>
    <message>
        <source>taxon %1 (%2)</source>
        <translation>Taxon %1 (%2)</translation>
    </message>
    <message>
        <source>state %1 (%2)</source>
        <translation>Ausprägung %1 (%2)</translation>
    </message>
    <message>
        <source>%1 begins with &quot;$&quot;; a short-name key is then read as a long-name one</source>
        <translation>%1 beginnt mit „$“; ein Schlüssel mit kurzen Namen wird dann als einer mit langen Namen gelesen</translation>
    </message>
    <message>
        <source>%1 fills its whole %2-character record and may have been cut</source>
        <translation>%1 füllt seinen ganzen Datensatz von %2 Zeichen und wurde vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>%1 has the name of taxon %2</source>
        <translation>%1 hat den Namen von Taxon %2</translation>
    </message>
    <message>
        <source>%1 has the text of state %2</source>
        <translation>%1 hat den Text von Ausprägung %2</translation>
    </message>
    <message>
        <source>%1, %2: code byte %3 is not one of + - * ? and reads as unknown</source>
        <translation>%1, %2: das Codebyte %3 ist keines von + - * ? und wird als unbekannt gelesen</translation>
    </message>
    <message>
        <source>%1: no taxon&apos;s cell is known</source>
        <translation>%1: keine Zelle eines Taxons ist bekannt</translation>
    </message>
    <message>
        <source>%1: no taxon has it</source>
        <translation>%1: kein Taxon hat sie</translation>
    </message>
    <message>
        <source>%1: every taxon may have it</source>
        <translation>%1: jedes Taxon kann sie haben</translation>
    </message>
    <message>
        <source>%1: no cell of it is known</source>
        <translation>%1: keine seiner Zellen ist bekannt</translation>
    </message>
    <message>
        <source>numeric character %1 (%2): no taxon&apos;s value is known</source>
        <translation>numerisches Merkmal %1 (%2): von keinem Taxon ist ein Wert bekannt</translation>
    </message>
    <message>
        <source>%1 and %2: %3</source>
        <translation>%1 und %2: %3</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state separates</source>
        <translation>%1 weitere Paare von Taxa, die keine Ausprägung trennt</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state or numeric character separates</source>
        <translation>%1 weitere Paare von Taxa, die weder eine Ausprägung noch ein numerisches Merkmal trennt</translation>
    </message>
    <message>
        <source>no state separates them</source>
        <translation>keine Ausprägung trennt sie</translation>
    </message>
    <message>
        <source>no state or numeric character separates them</source>
        <translation>weder eine Ausprägung noch ein numerisches Merkmal trennt sie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>Indexknopf „%1“</translation>
    </message>
    <message>
        <source>%1: index button &quot;%2&quot; lists no states</source>
        <translation>%1: Indexknopf „%2“ nennt keine Ausprägungen</translation>
    </message>
    <message>
        <source>%1: %2 is in no index button</source>
        <translation>%1: %2 ist in keinem Indexknopf</translation>
    </message>
    <message>
        <source>%1: states %2-%3 are in no index button</source>
        <translation>%1: die Ausprägungen %2-%3 sind in keinem Indexknopf</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1: die Notizdatei „%2“ liegt nicht im Ordner des Schlüssels</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is missing</source>
        <translation>%1: die Notizdatei „%2“ fehlt</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; %3</source>
        <translation>%1: die Notizdatei „%2“ %3</translation>
    </message>
    <message>
        <source>%1: picture &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1: das Bild „%2“ liegt nicht im Ordner des Schlüssels</translation>
    </message>
    <message>
        <source>%1: neither %2 nor %3 exists</source>
        <translation>%1: weder %2 noch %3 existiert</translation>
    </message>
    <message>
        <source>%1: picture %2 %3</source>
        <translation>%1: das Bild %2 %3</translation>
    </message>
    <message>
        <source>%1 ends with a partial record of %2 bytes</source>
        <translation>%1 endet mit einem unvollständigen Datensatz von %2 Bytes</translation>
    </message>
    <message>
        <source>%1 holds %2 records; %3 states of %4 taxa need %5</source>
        <translation>%1 enthält %2 Datensätze; %3 Ausprägungen von %4 Taxa brauchen %5</translation>
    </message>
    <message>
        <source>%1 holds %2 records more than the counts use</source>
        <translation>%1 enthält %2 Datensätze mehr, als die Anzahlen nutzen</translation>
    </message>
    <message>
        <source>%1: %2; KivoEdit and the exports refuse it (a title file holds at most %3 KB)</source>
        <translation>%1: %2; KivoEdit und die Exporte weisen sie zurück (eine Titeldatei fasst höchstens %3 KB)</translation>
    </message>
</context>
<context>
    <name>KeyCheckWindow</name>
    <message>
        <source>Check key</source>
        <translation>Schlüssel prüfen</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 Problem gefunden.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 Probleme gefunden.</translation>
    </message>
    <message>
        <source> Double-click a row to go to its place.</source>
        <translation> Doppelklicken Sie auf eine Zeile, um zur Stelle zu gehen.</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <source>Edit Title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>New Taxon</source>
        <translation>Neues Taxon</translation>
    </message>
    <message>
        <source>New Character State</source>
        <translation>Neue Merkmalsausprägung</translation>
    </message>
    <message>
        <source>Rename Taxon</source>
        <translation>Taxon umbenennen</translation>
    </message>
    <message>
        <source>Rename Character State</source>
        <translation>Merkmalsausprägung umbenennen</translation>
    </message>
    <message>
        <source>Delete Taxon</source>
        <translation>Taxon löschen</translation>
    </message>
    <message>
        <source>Delete Character State</source>
        <translation>Merkmalsausprägung löschen</translation>
    </message>
    <message>
        <source>Move Taxon</source>
        <translation>Taxon verschieben</translation>
    </message>
    <message>
        <source>Move Character State</source>
        <translation>Merkmalsausprägung verschieben</translation>
    </message>
    <message>
        <source>Paste Names</source>
        <translation>Namen einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>New Index</source>
        <translation>Neuer Index</translation>
    </message>
    <message>
        <source>New Index from State Names</source>
        <translation>Neuer Index aus den Ausprägungen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>Knopf hinzufügen</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Knopf löschen</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Knopf verschieben</translation>
    </message>
    <message>
        <source>Move Group</source>
        <translation>Gruppe verschieben</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename Button</source>
        <translation>Knopf umbenennen</translation>
    </message>
    <message>
        <source>Set Button Picture</source>
        <translation>Knopfbild festlegen</translation>
    </message>
    <message>
        <source>Set Button States</source>
        <translation>Knopfausprägungen festlegen</translation>
    </message>
    <message>
        <source>Set Column Width</source>
        <translation>Spaltenbreite festlegen</translation>
    </message>
    <message>
        <source>New Numeric Character</source>
        <translation>Neues numerisches Merkmal</translation>
    </message>
    <message>
        <source>Delete Numeric Character</source>
        <translation>Numerisches Merkmal löschen</translation>
    </message>
    <message>
        <source>Move Numeric Character</source>
        <translation>Numerisches Merkmal verschieben</translation>
    </message>
    <message>
        <source>Rename Numeric Character</source>
        <translation>Numerisches Merkmal umbenennen</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Einheit ändern</translation>
    </message>
    <message>
        <source>Change Kind</source>
        <translation>Art ändern</translation>
    </message>
    <message>
        <source>Change Value</source>
        <translation>Wert ändern</translation>
    </message>
</context>
<context>
    <name>KeyDocumentFiles</name>
    <message>
        <source>The numeric characters could not be read from %1: %2.

The key opens without them. Saving it without numeric characters leaves that file as it is.</source>
        <translation>Die numerischen Merkmale konnten nicht aus %1 gelesen werden: %2.

Der Schlüssel öffnet sich ohne sie. Speichern ohne numerische Merkmale lässt diese Datei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>KeyExports</name>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot; is missing; left out</source>
        <translation>Taxon %1: die Notizdatei „%2“ fehlt; weggelassen</translation>
    </message>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot;: %3; left out</source>
        <translation>Taxon %1: die Notizdatei „%2“: %3; weggelassen</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is missing; left out</source>
        <translation>Taxon %1: das Bild „%2“ fehlt; weggelassen</translation>
    </message>
    <message>
        <source>%1 control characters that XML cannot hold became &quot;?&quot;</source>
        <translation>%1 Steuerzeichen, die XML nicht fassen kann, wurden zu „?“</translation>
    </message>
    <message>
        <source>%1 numeric values of several ranges, with a middle value or inapplicable are written as SDD&apos;s measures hold them</source>
        <translation>%1 numerische Werte mit mehreren Bereichen, mit einem mittleren Wert oder unzutreffend werden so geschrieben, wie die Maße von SDD sie fassen</translation>
    </message>
    <message>
        <source>the taxa&apos;s %1 notes files and %2 pictures are not part of a DELTA data set; left out</source>
        <translation>die %1 Notizdateien und %2 Bilder der Taxa sind nicht Teil eines DELTA-Datensatzes; weggelassen</translation>
    </message>
    <message>
        <source>%1 numeric characters are not part of a standard NEXUS matrix; left out</source>
        <translation>%1 numerische Merkmale sind nicht Teil einer Standard-NEXUS-Matrix; weggelassen</translation>
    </message>
</context>
<context>
    <name>KeyIndexFile</name>
    <message>
        <source>The index file %1 could not be read (%2). It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>Die Indexdatei %1 konnte nicht gelesen werden (%2). Sie bleibt, wie sie ist, und wird beim Speichern des Schlüssels nicht neu geschrieben.</translation>
    </message>
    <message>
        <source>The index file %1 cannot be edited here: it breaks the index format or its limits. It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>Die Indexdatei %1 kann hier nicht bearbeitet werden: Sie verletzt das Indexformat oder seine Grenzen. Sie bleibt, wie sie ist, und wird beim Speichern des Schlüssels nicht neu geschrieben.</translation>
    </message>
    <message>
        <source>The index file %1 names states beyond the last state of the key. When the key is saved, those ranges are cut to the key&apos;s states.</source>
        <translation>Die Indexdatei %1 nennt Ausprägungen nach der letzten Ausprägung des Schlüssels. Beim Speichern des Schlüssels werden diese Bereiche auf seine Ausprägungen gekürzt.</translation>
    </message>
</context>
<context>
    <name>KeyProblemKind</name>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>separates-nothing</source>
        <translation>trennt-nichts</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>numeric</source>
        <translation>numerisch</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>KeyProblemModel</name>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>KeySaveLock</name>
    <message>
        <source>another save of this key is under way and did not finish in time; nothing was written</source>
        <translation>ein anderes Speichern dieses Schlüssels läuft und wurde nicht rechtzeitig fertig; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the save&apos;s lock file is %1, which a save never uses; nothing was written (remove it and save again)</source>
        <translation>die Sperrdatei des Speicherns ist %1, was ein Speichern nie verwendet; nichts wurde geschrieben (entfernen Sie sie und speichern Sie erneut)</translation>
    </message>
</context>
<context>
    <name>KeySession</name>
    <message>
        <source>This key has %1 taxa and %2 character states. </source>
        <translation>Dieser Schlüssel hat %1 Taxa und %2 Merkmalsausprägungen. </translation>
    </message>
    <message>
        <source>KivoEdit and KivoWin open keys of at most %1 taxa and %2 character states, so once saved this key could not be opened again.</source>
        <translation>KivoEdit und KivoWin öffnen Schlüssel mit höchstens %1 Taxa und %2 Merkmalsausprägungen; einmal gespeichert ließe sich dieser Schlüssel nicht wieder öffnen.</translation>
    </message>
    <message>
        <source>Save it anyway? Choose No to go back without saving.</source>
        <translation>Trotzdem speichern? Wählen Sie Nein, um ohne Speichern zurückzukehren.</translation>
    </message>
    <message>
        <source>The index does not fit the limits of the index file:</source>
        <translation>Der Index passt nicht in die Grenzen der Indexdatei:</translation>
    </message>
    <message>
        <source>Save the index cut to the limits (each button keeps its first 6 ranges, the index its first 201 buttons)? Choose No to go back without saving.</source>
        <translation>Den Index auf die Grenzen gekürzt speichern (jeder Knopf behält seine ersten 6 Bereiche, der Index seine ersten 201 Knöpfe)? Wählen Sie Nein, um ohne Speichern zurückzukehren.</translation>
    </message>
    <message>
        <source>The key %1 has changed on disk since it was opened.</source>
        <translation>Der Schlüssel %1 wurde auf dem Datenträger geändert, seit er geöffnet wurde.</translation>
    </message>
</context>
<context>
    <name>KeyTreePage</name>
    <message>
        <source>(missing)</source>
        <translation>(fehlt)</translation>
    </message>
    <message>
        <source>(not in the key&apos;s folder: the programs will not open it)</source>
        <translation>(nicht im Ordner des Schlüssels: die Programme öffnen sie nicht)</translation>
    </message>
    <message>
        <source>(found once the key is saved in its folder)</source>
        <translation>(gefunden, sobald der Schlüssel in seinem Ordner gespeichert ist)</translation>
    </message>
    <message>
        <source>Scientific name: %1</source>
        <translation>Wissenschaftlicher Name: %1</translation>
    </message>
    <message>
        <source>Common name: %1</source>
        <translation>Volkstümlicher Name: %1</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Notes file: %1</source>
        <translation>Notizdatei: %1</translation>
    </message>
    <message>
        <source>A key needs at least one taxon, so the last taxon cannot be deleted.</source>
        <translation>Ein Schlüssel braucht mindestens ein Taxon; das letzte Taxon kann daher nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>A key needs at least one character state, so the last character state cannot be deleted.</source>
        <translation>Ein Schlüssel braucht mindestens eine Merkmalsausprägung; die letzte kann daher nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last taxon.</source>
        <translation>Zeile %1 der eingefügten Namen liegt hinter dem letzten Taxon.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last character state.</source>
        <translation>Zeile %1 der eingefügten Namen liegt hinter der letzten Merkmalsausprägung.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>„%1“ an Nummer verschieben (1 bis %2):</translation>
    </message>
</context>
<context>
    <name>ListFindBar</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>Manage</name>
    <message>
        <source>You can only select unscored states while performing an &quot;Or.&quot;</source>
        <translation>Während eines „Oder“ können Sie nur unbewertete Ausprägungen wählen.</translation>
    </message>
    <message>
        <source>If more than about 10 taxa match in a large key, the Differentiating States function may require some time to complete.  Do you want to continue this operation?</source>
        <translation>Wenn in einem großen Schlüssel mehr als etwa 10 Taxa passen, kann die Suche nach unterscheidenden Ausprägungen einige Zeit dauern.  Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Calculating Mismatched States for large keys can require some time.  Do you want to continue this operation?</source>
        <translation>Die Berechnung der abweichenden Ausprägungen kann bei großen Schlüsseln einige Zeit dauern.  Möchten Sie fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%n Taxon Matches</source>
        <translation>
            <numerusform>%n Taxon passt</numerusform>
            <numerusform>%n Taxa passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Taxa Match</source>
        <translation>
            <numerusform>%n Taxon passt</numerusform>
            <numerusform>%n Taxa passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error allowed</source>
        <translation>
            <numerusform>%n Fehler erlaubt</numerusform>
            <numerusform>%n Fehler erlaubt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors allowed</source>
        <translation>
            <numerusform>%n Fehler erlaubt</numerusform>
            <numerusform>%n Fehler erlaubt</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown = mismatch</source>
        <translation>unbekannt = Abweichung</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Sorry, the initial working directory &quot;%1&quot; does not exist.</source>
        <translation>Das Arbeitsverzeichnis „%1“ existiert leider nicht.</translation>
    </message>
    <message>
        <source>Current default drive is invalid.  The default directory will be changed to /.</source>
        <translation>Das aktuelle Laufwerk ist ungültig.  Das Standardverzeichnis wird auf / gesetzt.</translation>
    </message>
    <message>
        <source>Sorry, &quot;%1&quot; does not name a KIVO key: give the path of its title file (NAME.DES).</source>
        <translation>„%1“ ist leider kein KIVO-Schlüssel: Geben Sie den Pfad seiner Titeldatei (NAME.DES) an.</translation>
    </message>
</context>
<context>
    <name>MeasurementsModel</name>
    <message>
        <source>Character</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>Type a value (4.5) or a range (4-6); clear it to take the answer back</source>
        <translation>Einen Wert (4.5) oder einen Bereich (4-6) eingeben; leeren, um die Antwort zurückzunehmen</translation>
    </message>
    <message>
        <source>How many matching taxa have a known value</source>
        <translation>Wie viele passende Taxa einen bekannten Wert haben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a value nor a range. Type a value such as 4.5 or a range such as 4-6.</source>
        <translation>%1: „%2“ ist weder ein Wert noch ein Bereich. Geben Sie einen Wert wie 4.5 oder einen Bereich wie 4-6 ein.</translation>
    </message>
    <message>
        <source>%1: in &quot;%2&quot; the low end is above the high end. Type the lower number first, as in 4-6.</source>
        <translation>%1: In „%2“ liegt das untere Ende über dem oberen. Geben Sie die kleinere Zahl zuerst ein, wie in 4-6.</translation>
    </message>
    <message>
        <source>%1 is counted in whole numbers: &quot;%2&quot; has a fraction.</source>
        <translation>%1 wird in ganzen Zahlen gezählt: „%2“ hat Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>MeasurementsWindow</name>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Aufheben</translation>
    </message>
    <message>
        <source>Take back the answer of the highlighted character</source>
        <translation>Die Antwort des markierten Merkmals zurücknehmen</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
</context>
<context>
    <name>NumericFile</name>
    <message>
        <source>it is not a KIVO numeric characters file</source>
        <translation>es ist keine Datei numerischer Merkmale von KIVO</translation>
    </message>
    <message>
        <source>more lines than the key has taxa</source>
        <translation>mehr Zeilen, als der Schlüssel Taxa hat</translation>
    </message>
    <message>
        <source>the file ends before its counts</source>
        <translation>die Datei endet vor ihren Anzahlen</translation>
    </message>
    <message>
        <source>the counts cannot be read</source>
        <translation>die Anzahlen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>values for %1 taxa, but the key has %2</source>
        <translation>Werte für %1 Taxa, aber der Schlüssel hat %2</translation>
    </message>
    <message>
        <source>the file ends before the last numeric character</source>
        <translation>die Datei endet vor dem letzten numerischen Merkmal</translation>
    </message>
    <message>
        <source>a numeric character needs a name, a unit and a kind</source>
        <translation>ein numerisches Merkmal braucht einen Namen, eine Einheit und eine Art</translation>
    </message>
    <message>
        <source>the kind &quot;%1&quot; is neither integer nor real</source>
        <translation>die Art „%1“ ist weder ganzzahlig noch reell</translation>
    </message>
    <message>
        <source>the file ends before taxon %1</source>
        <translation>die Datei endet vor Taxon %1</translation>
    </message>
    <message>
        <source>%1 values for %2 numeric characters</source>
        <translation>%1 Werte für %2 numerische Merkmale</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a numeric character needs a name</source>
        <translation>ein numerisches Merkmal braucht einen Namen</translation>
    </message>
    <message>
        <source>a name cannot hold a tab or a line break</source>
        <translation>ein Name darf keinen Tabulator und keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>ein Name mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>a unit cannot hold a tab or a line break</source>
        <translation>eine Einheit darf keinen Tabulator und keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
</context>
<context>
    <name>NumericGridModel</name>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Reell</translation>
    </message>
</context>
<context>
    <name>NumericPage</name>
    <message>
        <source>Ne&amp;w</source>
        <translation>Ne&amp;u</translation>
    </message>
    <message>
        <source>Add a numeric character after the current one</source>
        <translation>Ein numerisches Merkmal nach dem aktuellen hinzufügen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>Delete the current numeric character and its values</source>
        <translation>Das aktuelle numerische Merkmal und seine Werte löschen</translation>
    </message>
    <message>
        <source>Move &amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Move the current numeric character one place back (Ctrl+Shift+Left)</source>
        <translation>Das aktuelle numerische Merkmal um eine Stelle zurück verschieben (Strg+Umschalt+Links)</translation>
    </message>
    <message>
        <source>Move &amp;On</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Move the current numeric character one place on (Ctrl+Shift+Right)</source>
        <translation>Das aktuelle numerische Merkmal um eine Stelle vor verschieben (Strg+Umschalt+Rechts)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Reell</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>This key has no numeric characters. Choose New to add one.</source>
        <translation>Dieser Schlüssel hat keine numerischen Merkmale. Wählen Sie Neu, um eines hinzuzufügen.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>„%1“ an Nummer verschieben (1 bis %2):</translation>
    </message>
    <message>
        <source>The name holds a character that the key&apos;s files cannot store.</source>
        <translation>Der Name enthält ein Zeichen, das die Dateien des Schlüssels nicht speichern können.</translation>
    </message>
    <message>
        <source>The unit holds a character that the key&apos;s files cannot store.</source>
        <translation>Die Einheit enthält ein Zeichen, das die Dateien des Schlüssels nicht speichern können.</translation>
    </message>
    <message>
        <source>The key has no numeric characters to paste values into.</source>
        <translation>Der Schlüssel hat keine numerischen Merkmale, in die Werte eingefügt werden könnten.</translation>
    </message>
</context>
<context>
    <name>NumericPaste</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>There is no such column.</source>
        <translation>Diese Spalte gibt es nicht.</translation>
    </message>
    <message>
        <source>There are no values to paste.</source>
        <translation>Es gibt keine Werte zum Einfügen.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>Der Block aus %1 Zeilen und %2 Spalten passt nicht: Zeile %3 des Blocks fällt hinter das letzte Taxon.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last numeric character.</source>
        <translation>Der Block aus %1 Zeilen und %2 Spalten passt nicht: Spalte %3 des Blocks fällt hinter das letzte numerische Merkmal.</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;): %3</source>
        <translation>%1 („%2“): %3</translation>
    </message>
</context>
<context>
    <name>NumericValue</name>
    <message>
        <source>The value cannot be read: write a number or a range such as 4, 2-5 or (1-)2-5(-8), ranges joined by /, or - when the character does not apply</source>
        <translation>Der Wert kann nicht gelesen werden: Schreiben Sie eine Zahl oder einen Bereich wie 4, 2-5 oder (1-)2-5(-8), Bereiche durch / verbunden, oder -, wenn das Merkmal nicht zutrifft</translation>
    </message>
    <message>
        <source>The low end of a range is above its high end</source>
        <translation>Das untere Ende eines Bereichs liegt über seinem oberen Ende</translation>
    </message>
    <message>
        <source>The middle value of a range lies outside the range</source>
        <translation>Der mittlere Wert eines Bereichs liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>An extreme lies inside its range: an extreme low must be below the range, an extreme high above it</source>
        <translation>Ein Extremwert liegt innerhalb seines Bereichs: Ein unterer Extremwert muss unter dem Bereich liegen, ein oberer darüber</translation>
    </message>
    <message>
        <source>The character takes whole numbers only</source>
        <translation>Das Merkmal nimmt nur ganze Zahlen an</translation>
    </message>
</context>
<context>
    <name>PageEditing</name>
    <message>
        <source>Taxon name cannot be more than 80 text characters in length.</source>
        <translation>Ein Taxonname darf höchstens 80 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Character state descriptions cannot be more than 80 text characters in length.</source>
        <translation>Beschreibungen von Merkmalsausprägungen dürfen höchstens 80 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>PasteParser</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>There are no cells to paste.</source>
        <translation>Es gibt keine Zellen zum Einfügen.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a cell value</source>
        <translation>%1: „%2“ ist kein Zellenwert</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>Der Block aus %1 Zeilen und %2 Spalten passt nicht: Zeile %3 des Blocks fällt hinter das letzte Taxon.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last character state.</source>
        <translation>Der Block aus %1 Zeilen und %2 Spalten passt nicht: Spalte %3 des Blocks fällt hinter die letzte Merkmalsausprägung.</translation>
    </message>
</context>
<context>
    <name>PublishCommands</name>
    <message>
        <source>Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an HTML file &quot;%1.html&quot; and a javascript file &quot;%1.js&quot;.

These files are located in %2.

The page runs in a web browser together with the SLIKS program&apos;s main script, &quot;SLIKS-mainscript.js&quot;, which is not part of KIVO: copy it from SLIKS into the same folder before you open %1.html.</source>
        <translation>Die Umwandlung nach SLIKS ist abgeschlossen.  Der umgewandelte SLIKS-Schlüssel besteht aus zwei Dateien: einer HTML-Datei „%1.html“ und einer JavaScript-Datei „%1.js“.

Diese Dateien liegen in %2.

Die Seite läuft in einem Webbrowser zusammen mit dem Hauptskript des Programms SLIKS, „SLIKS-mainscript.js“, das nicht zu KIVO gehört: Kopieren Sie es aus SLIKS in denselben Ordner, bevor Sie %1.html öffnen.</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before converting it to SLIKS?</source>
        <translation>Der Schlüssel %1 hat ungespeicherte Änderungen.  Vor der Umwandlung nach SLIKS speichern?</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before exporting it as a web key?</source>
        <translation>Der Schlüssel %1 hat ungespeicherte Änderungen.  Vor dem Export als Web-Schlüssel speichern?</translation>
    </message>
    <message>
        <source>Export web key</source>
        <translation>Web-Schlüssel exportieren</translation>
    </message>
    <message>
        <source>Web page (index.html)</source>
        <translation>Webseite (index.html)</translation>
    </message>
    <message>
        <source>The web key was written to %1.  Open its index.html in a web browser, or copy the folder to a phone or a web site.</source>
        <translation>Der Web-Schlüssel wurde nach %1 geschrieben.  Öffnen Sie seine index.html in einem Webbrowser oder kopieren Sie den Ordner auf ein Telefon oder eine Website.</translation>
    </message>
    <message>
        <source>Left out of it:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>The folder %1 holds files that the web export did not write:</source>
        <translation>Der Ordner %1 enthält Dateien, die der Web-Export nicht geschrieben hat:</translation>
    </message>
    <message>
        <source>Replace the web key there?  Its page, scripts and the folder files/ are replaced whole (files/ is emptied); the other files are left alone.</source>
        <translation>Den Web-Schlüssel dort ersetzen?  Seine Seite, Skripte und der Ordner files/ werden ganz ersetzt (files/ wird geleert); die übrigen Dateien bleiben unberührt.</translation>
    </message>
</context>
<context>
    <name>SddImport</name>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; in no namespace, not &quot;Datasets&quot; of &quot;%2&quot;</source>
        <translation>das Dokument ist kein SDD: sein Wurzelelement ist „%1“ ohne Namensraum, nicht „Datasets“ von „%2“</translation>
    </message>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; of the namespace &quot;%2&quot;, not &quot;Datasets&quot; of &quot;%3&quot;</source>
        <translation>das Dokument ist kein SDD: sein Wurzelelement ist „%1“ des Namensraums „%2“, nicht „Datasets“ von „%3“</translation>
    </message>
    <message>
        <source>coded description %1: the character &quot;%2&quot; does not exist; ignored</source>
        <translation>codierte Beschreibung %1: das Merkmal „%2“ existiert nicht; ignoriert</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; does not exist; ignored</source>
        <translation>codierte Beschreibung %1, Merkmal „%2“: die Ausprägung „%3“ existiert nicht; ignoriert</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; is not one of its states; ignored</source>
        <translation>codierte Beschreibung %1, Merkmal „%2“: die Ausprägung „%3“ ist keine seiner Ausprägungen; ignoriert</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;</source>
        <translation>Merkmal %1 „%2“</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ohne Bezeichnung)</translation>
    </message>
    <message>
        <source>%1: no states; skipped</source>
        <translation>%1: keine Ausprägungen; übersprungen</translation>
    </message>
    <message>
        <source>%1: %2 states, over the editor&apos;s limit of %3 states; skipped</source>
        <translation>%1: %2 Ausprägungen, über der Grenze des Editors von %3 Ausprägungen; übersprungen</translation>
    </message>
    <message>
        <source>%1: the state id &quot;%2&quot; is used twice; the first is kept</source>
        <translation>%1: die Ausprägungs-ID „%2“ wird zweimal verwendet; die erste bleibt</translation>
    </message>
    <message>
        <source>%1: its name is shortened to &quot;%2&quot;</source>
        <translation>%1: sein Name wird zu „%2“ gekürzt</translation>
    </message>
    <message>
        <source>%1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>%1: seine Ausprägungstexte werden auf %2 Zeichen gekürzt, etwa „%3“</translation>
    </message>
    <message>
        <source>%1: over the %2 numeric characters an import keeps; skipped</source>
        <translation>%1: über den %2 numerischen Merkmalen, die ein Import behält; übersprungen</translation>
    </message>
    <message>
        <source>coded description %1, character %2: the value &quot;%3&quot; cannot be read (%4); left unknown</source>
        <translation>codierte Beschreibung %1, Merkmal %2: der Wert „%3“ kann nicht gelesen werden (%4); bleibt unbekannt</translation>
    </message>
    <message>
        <source>coded description %1: the taxon name &quot;%2&quot; does not exist; named by its own label</source>
        <translation>codierte Beschreibung %1: der Taxonname „%2“ existiert nicht; nach ihrer eigenen Bezeichnung benannt</translation>
    </message>
    <message>
        <source>coded description %1: &quot;/&quot;, &quot;|&quot; and &quot;&gt;&quot; in its name became blanks</source>
        <translation>codierte Beschreibung %1: „/“, „|“ und „&gt;“ in ihrem Namen wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>coded description %1: no name; named &quot;%2&quot;</source>
        <translation>codierte Beschreibung %1: kein Name; „%2“ genannt</translation>
    </message>
    <message>
        <source>coded description %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>codierte Beschreibung %1: der Name mit %2 Zeichen wird auf %3 gekürzt: „%4“</translation>
    </message>
    <message>
        <source>natural-language description %1: no coded description of its taxon; skipped</source>
        <translation>natürlichsprachliche Beschreibung %1: keine codierte Beschreibung ihres Taxons; übersprungen</translation>
    </message>
    <message>
        <source>is not a file beside the SDD file</source>
        <translation>ist keine Datei neben der SDD-Datei</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is not in the SDD file&apos;s folder</source>
        <translation>liegt nicht im Ordner der SDD-Datei</translation>
    </message>
    <message>
        <source>is not a JPEG file</source>
        <translation>ist keine JPEG-Datei</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; does not exist</source>
        <translation>Taxon %1: das Medienobjekt „%2“ existiert nicht</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; %3; left out</source>
        <translation>Taxon %1: das Medienobjekt „%2“ %3; weggelassen</translation>
    </message>
    <message>
        <source>is not an image</source>
        <translation>ist kein Bild</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is one more than the one a taxon shows; left out</source>
        <translation>Taxon %1: das Bild „%2“ ist eines mehr als das eine, das ein Taxon zeigt; weggelassen</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its picture; left out</source>
        <translation>Taxon %1: sein Datensatz hat keinen Platz für sein Bild; weggelassen</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its notes; left out</source>
        <translation>Taxon %1: sein Datensatz hat keinen Platz für seine Notizen; weggelassen</translation>
    </message>
    <message>
        <source>the document holds no dataset</source>
        <translation>das Dokument enthält keinen Datensatz</translation>
    </message>
    <message>
        <source>the file holds %1 datasets; the first is imported</source>
        <translation>die Datei enthält %1 Datensätze; der erste wird importiert</translation>
    </message>
    <message>
        <source>coded descriptions %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>codierte Beschreibungen %1 bis %2: über der Grenze des Editors von %3 Taxa; übersprungen</translation>
    </message>
    <message>
        <source>descriptive concepts: %1 skipped</source>
        <translation>beschreibende Konzepte: %1 übersprungen</translation>
    </message>
    <message>
        <source>taxon hierarchies: %1 skipped</source>
        <translation>Taxonhierarchien: %1 übersprungen</translation>
    </message>
    <message>
        <source>identification keys: %1 skipped</source>
        <translation>Bestimmungsschlüssel: %1 übersprungen</translation>
    </message>
    <message>
        <source>geographic areas: %1 skipped</source>
        <translation>geographische Gebiete: %1 übersprungen</translation>
    </message>
    <message>
        <source>specimens: %1 skipped</source>
        <translation>Belege: %1 übersprungen</translation>
    </message>
    <message>
        <source>agents: %1 skipped</source>
        <translation>Personen: %1 übersprungen</translation>
    </message>
    <message>
        <source>publications: %1 skipped</source>
        <translation>Veröffentlichungen: %1 übersprungen</translation>
    </message>
    <message>
        <source>states that refer to concept states: %1 skipped</source>
        <translation>Ausprägungen, die auf Konzeptausprägungen verweisen: %1 übersprungen</translation>
    </message>
    <message>
        <source>character trees: %1 read for their dependency rules only; their grouping is not kept</source>
        <translation>Merkmalsbäume: %1 nur wegen ihrer Abhängigkeitsregeln gelesen; ihre Gruppierung bleibt nicht erhalten</translation>
    </message>
    <message>
        <source>%1 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1 Zeichen haben keine Windows-1252-Form und wurden zu „?“</translation>
    </message>
    <message>
        <source>measures other than Min, Max, UMethLower, UMethUpper and Mean (N, SD and the like): %1 dropped</source>
        <translation>andere Maße als Min, Max, UMethLower, UMethUpper und Mean (N, SD und ähnliche): %1 verworfen</translation>
    </message>
    <message>
        <source>%1 texts of over %2 bytes were cut there</source>
        <translation>%1 Texte mit über %2 Bytes wurden dort abgeschnitten</translation>
    </message>
    <message>
        <source>not an SDD file: line %1, column %2: %3</source>
        <translation>keine SDD-Datei: Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>not an SDD file: %1</source>
        <translation>keine SDD-Datei: %1</translation>
    </message>
</context>
<context>
    <name>SliksExport</name>
    <message>
        <source>SLIKS holds the yes/no part of the key; the numeric characters of %1 are left out (%2).</source>
        <translation>SLIKS fasst den Ja/Nein-Teil des Schlüssels; die numerischen Merkmale von %1 werden weggelassen (%2).</translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric character %1.</source>
        <translation>
            <numerusform>SLIKS fasst den Ja/Nein-Teil des Schlüssels; es lässt das %n numerische Merkmal %1 weg.</numerusform>
            <numerusform>SLIKS fasst den Ja/Nein-Teil des Schlüssels; es lässt die %n numerischen Merkmale %1 weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric characters %1.</source>
        <translation>
            <numerusform>SLIKS fasst den Ja/Nein-Teil des Schlüssels; es lässt das %n numerische Merkmal %1 weg.</numerusform>
            <numerusform>SLIKS fasst den Ja/Nein-Teil des Schlüssels; es lässt die %n numerischen Merkmale %1 weg.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>a NUL byte (is the file UTF-16 without its byte order mark?)</source>
        <translation>ein NUL-Byte (ist die Datei UTF-16 ohne ihre Bytereihenfolge-Markierung?)</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>ein Anführungszeichen, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>text after the closing quote</source>
        <translation>Text nach dem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>no state text</source>
        <translation>kein Ausprägungstext</translation>
    </message>
    <message>
        <source>the state text of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>der Ausprägungstext mit %1 Zeichen wird auf %2 gekürzt: „%3“</translation>
    </message>
    <message>
        <source>no taxon name</source>
        <translation>kein Taxonname</translation>
    </message>
    <message>
        <source>the taxon name of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>der Taxonname mit %1 Zeichen wird auf %2 gekürzt: „%3“</translation>
    </message>
    <message>
        <source>a character with no Windows-1252 form</source>
        <translation>ein Zeichen ohne Windows-1252-Form</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>the row ends here; its last cell is set to unknown (?)</source>
        <translation>die Zeile endet hier; ihre letzte Zelle wird auf unbekannt (?) gesetzt</translation>
    </message>
    <message>
        <source>the row ends here; its last %1 cells are set to unknown (?)</source>
        <translation>die Zeile endet hier; ihre letzten %1 Zellen werden auf unbekannt (?) gesetzt</translation>
    </message>
    <message>
        <source>no state texts in the first row</source>
        <translation>keine Ausprägungstexte in der ersten Zeile</translation>
    </message>
    <message>
        <source>more than %1 states</source>
        <translation>mehr als %1 Ausprägungen</translation>
    </message>
    <message>
        <source>more than %1 numeric characters</source>
        <translation>mehr als %1 numerische Merkmale</translation>
    </message>
    <message>
        <source>a field beyond the last state</source>
        <translation>ein Feld nach der letzten Ausprägung</translation>
    </message>
    <message>
        <source>more than %1 taxa</source>
        <translation>mehr als %1 Taxa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell (+ - * ?)</source>
        <translation>„%1“ ist keine Zelle (+ - * ?)</translation>
    </message>
    <message>
        <source>no taxa: no row after the state texts</source>
        <translation>keine Taxa: keine Zeile nach den Ausprägungstexten</translation>
    </message>
</context>
<context>
    <name>StateFinderDialog</name>
    <message>
        <source>Find State</source>
        <translation>Ausprägung suchen</translation>
    </message>
    <message>
        <source>Words of the state</source>
        <translation>Wörter der Ausprägung</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>Über KIVO</translation>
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
        <translation>Aktive Merkmalsausprägungen</translation>
    </message>
</context>
<context>
    <name>TCharBest</name>
    <message>
        <source>Best Character States</source>
        <translation>Beste Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>yes %1 · no %2</source>
        <translation>ja %1 · nein %2</translation>
    </message>
    <message>
        <source>%1 (%2 states) · about %3 left</source>
        <translation>%1 (%2 Ausprägungen) · etwa %3 übrig</translation>
    </message>
</context>
<context>
    <name>TCharCompare</name>
    <message>
        <source>Cells:  </source>
        <translation>Zellen:  </translation>
    </message>
    <message>
        <source>Compare: </source>
        <translation>Vergleich: </translation>
    </message>
    <message>
        <source>known for one taxon only</source>
        <translation>nur für ein Taxon bekannt</translation>
    </message>
</context>
<context>
    <name>TCharDescribe</name>
    <message>
        <source>(variable)</source>
        <translation>(variabel)</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messwerte</translation>
    </message>
</context>
<context>
    <name>TCharDiff</name>
    <message>
        <source>Differentiating Character States</source>
        <translation>Unterscheidende Merkmalsausprägungen</translation>
    </message>
</context>
<context>
    <name>TCharHistory</name>
    <message>
        <source>History List File (*.HIS)</source>
        <translation>Verlaufsdatei (*.HIS)</translation>
    </message>
    <message>
        <source>Character State History</source>
        <translation>Verlauf der Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Remove the highlighted character state from this window</source>
        <translation>Die markierte Merkmalsausprägung aus diesem Fenster entfernen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>L&amp;aden</translation>
    </message>
    <message>
        <source>Load a history list from a file</source>
        <translation>Einen Verlauf aus einer Datei laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save this history list to a file</source>
        <translation>Diesen Verlauf in einer Datei speichern</translation>
    </message>
    <message>
        <source>Load History List</source>
        <translation>Verlauf laden</translation>
    </message>
    <message>
        <source>Save History List</source>
        <translation>Verlauf speichern</translation>
    </message>
</context>
<context>
    <name>TCharIndex</name>
    <message>
        <source>Index to Character States</source>
        <translation>Index der Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>The index file %1 is not entirely usable; the window shows what it defines:</source>
        <translation>Die Indexdatei %1 ist nicht ganz verwendbar; das Fenster zeigt, was sie festlegt:</translation>
    </message>
</context>
<context>
    <name>TCharMiss</name>
    <message>
        <source>Mismatched States:  </source>
        <translation>Abweichende Ausprägungen:  </translation>
    </message>
</context>
<context>
    <name>TCharScore</name>
    <message>
        <source>Score Character States</source>
        <translation>Merkmalsausprägungen bewerten</translation>
    </message>
</context>
<context>
    <name>TCharStateForm</name>
    <message>
        <source>&amp;Present</source>
        <translation>&amp;Vorhanden</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Present&quot;</source>
        <translation>Markierte Merkmalsausprägung als „Vorhanden“ bewerten</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Fehlend</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Absent&quot;</source>
        <translation>Markierte Merkmalsausprägung als „Fehlend“ bewerten</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Aufheben</translation>
    </message>
    <message>
        <source>Clear scoring of highlighted character state</source>
        <translation>Bewertung der markierten Merkmalsausprägung löschen</translation>
    </message>
    <message>
        <source>Begin &amp;Or</source>
        <translation>&amp;Oder beginnen</translation>
    </message>
    <message>
        <source>End &amp;Or</source>
        <translation>&amp;Oder beenden</translation>
    </message>
    <message>
        <source>End selection of character states to &quot;Or&quot; together</source>
        <translation>Auswahl der mit „Oder“ verbundenen Merkmalsausprägungen beenden</translation>
    </message>
    <message>
        <source>Begin selection of character states to &quot;Or&quot; together</source>
        <translation>Auswahl der mit „Oder“ zu verbindenden Merkmalsausprägungen beginnen</translation>
    </message>
</context>
<context>
    <name>TCharSubset</name>
    <message>
        <source>Character State Subset</source>
        <translation>Teilmenge der Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Display image for these character states</source>
        <translation>Bild zu diesen Merkmalsausprägungen zeigen</translation>
    </message>
</context>
<context>
    <name>TEngKivoKey</name>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found.</source>
        <translation>Eine oder mehrere KIVO-Dateien des Schlüssels %1 wurden leider nicht gefunden.</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>TImageForm</name>
    <message>
        <source>Image Form</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Display the next image</source>
        <translation>Das nächste Bild zeigen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Display the previous image</source>
        <translation>Das vorige Bild zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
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
        <translation>SCHLÜSSEL %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Close all windows?  The scores stay as they are.</source>
        <translation>Alle Fenster schließen?  Die Bewertungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Apologies!  I have not yet completed the help files.</source>
        <translation>Entschuldigung!  Die Hilfedateien sind noch nicht fertig.</translation>
    </message>
    <message>
        <source>&amp;Key library on the web</source>
        <translation>&amp;Schlüsselbibliothek im Web</translation>
    </message>
    <message>
        <source>&amp;Home page of the publisher</source>
        <translation>&amp;Homepage des Herausgebers</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation>&amp;Merkmale</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Bewerten</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktive</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Differentiating</source>
        <translation>&amp;Unterscheidende</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>B&amp;este</translation>
    </message>
    <message>
        <source>&amp;Find state...</source>
        <translation>Ausprägung &amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Taxa</source>
        <translation>&amp;Taxa</translation>
    </message>
    <message>
        <source>&amp;Matching</source>
        <translation>&amp;Passende</translation>
    </message>
    <message>
        <source>&amp;Show mismatches</source>
        <translation>&amp;Abweichungen zeigen</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>&amp;Vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Beschreiben</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Arbeitsfläche</translation>
    </message>
    <message>
        <source>&amp;Score states</source>
        <translation>&amp;Ausprägungen bewerten</translation>
    </message>
    <message>
        <source>Score with &amp;active</source>
        <translation>Bewerten mit a&amp;ktiven</translation>
    </message>
    <message>
        <source>Score with &amp;history</source>
        <translation>Bewerten mit &amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Cascade windows</source>
        <translation>Fenster ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile windows</source>
        <translation>Fenster &amp;nebeneinander</translation>
    </message>
    <message>
        <source>Close all &amp;windows</source>
        <translation>Alle &amp;Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>Mo&amp;dus</translation>
    </message>
    <message>
        <source>Show &amp;counts</source>
        <translation>&amp;Anzahlen zeigen</translation>
    </message>
    <message>
        <source>Show &amp;numbers</source>
        <translation>&amp;Nummern zeigen</translation>
    </message>
    <message>
        <source>&amp;Tolerance...</source>
        <translation>&amp;Toleranz...</translation>
    </message>
    <message>
        <source>&amp;Unknown counts as a mismatch</source>
        <translation>&amp;Unbekannt zählt als Abweichung</translation>
    </message>
    <message>
        <source>&amp;Taxon names</source>
        <translation>Taxonna&amp;men</translation>
    </message>
    <message>
        <source>&amp;Scientific only</source>
        <translation>Nur &amp;wissenschaftlich</translation>
    </message>
    <message>
        <source>&amp;Common only</source>
        <translation>Nur &amp;volkstümlich</translation>
    </message>
    <message>
        <source>&amp;Both names</source>
        <translation>&amp;Beide Namen</translation>
    </message>
    <message>
        <source>&amp;Desktop colours</source>
        <translation>Farben des &amp;Desktops</translation>
    </message>
    <message>
        <source>&amp;Ask before long lists</source>
        <translation>Vor langen Listen &amp;fragen</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About KIVO</source>
        <translation>Ü&amp;ber KIVO</translation>
    </message>
    <message>
        <source>About &amp;key</source>
        <translation>Über den &amp;Schlüssel</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Display the Index to Character States window</source>
        <translation>Das Fenster „Index der Merkmalsausprägungen“ zeigen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Display the Score Character States window</source>
        <translation>Das Fenster „Merkmalsausprägungen bewerten“ zeigen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktive</translation>
    </message>
    <message>
        <source>Display the Active Character States window</source>
        <translation>Das Fenster „Aktive Merkmalsausprägungen“ zeigen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Display the Character State History window</source>
        <translation>Das Fenster „Verlauf der Merkmalsausprägungen“ zeigen</translation>
    </message>
    <message>
        <source>Different.</source>
        <translation>Untersch.</translation>
    </message>
    <message>
        <source>Display the Differentiating Character States window</source>
        <translation>Das Fenster „Unterscheidende Merkmalsausprägungen“ zeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Reset the key</source>
        <translation>Den Schlüssel zurücksetzen</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Das Fenster „Passende Taxa“ zeigen</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Display the Mismatched Characters States window</source>
        <translation>Das Fenster „Abweichende Merkmalsausprägungen“ zeigen</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Display the Best Character States window</source>
        <translation>Das Fenster „Beste Merkmalsausprägungen“ zeigen</translation>
    </message>
    <message>
        <source>The number of taxa that match the selected states</source>
        <translation>Die Zahl der Taxa, die zu den gewählten Ausprägungen passen</translation>
    </message>
    <message>
        <source>About the %1 &amp;key</source>
        <translation>Über den &amp;Schlüssel %1</translation>
    </message>
    <message>
        <source>About the &amp;key</source>
        <translation>Über den &amp;Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Tolerance (%1)...</source>
        <translation>&amp;Toleranz (%1)...</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Schlüssel öffnen</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>KIVO-Schlüssel (*.des)</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <translation>Die Seite %1 konnte nicht geöffnet werden: Kein Webbrowser ließ sich starten.</translation>
    </message>
    <message>
        <source>&amp;Measurements</source>
        <translation>&amp;Messwerte</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Display the Measurements window</source>
        <translation>Das Fenster Messwerte anzeigen</translation>
    </message>
</context>
<context>
    <name>TTaxMatch</name>
    <message>
        <source>Matching Taxa</source>
        <translation>Passende Taxa</translation>
    </message>
    <message>
        <source>Display image of highlighted taxon</source>
        <translation>Bild des markierten Taxons zeigen</translation>
    </message>
    <message>
        <source>Display notes for the highlighted taxon</source>
        <translation>Notizen zum markierten Taxon zeigen</translation>
    </message>
</context>
<context>
    <name>TTaxMismatch</name>
    <message>
        <source>Mismatched Character States</source>
        <translation>Abweichende Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>Display the image(s) for the highlighted taxon</source>
        <translation>Die Bilder des markierten Taxons zeigen</translation>
    </message>
    <message>
        <source>Display the notes for the highlighted taxon</source>
        <translation>Die Notizen zum markierten Taxon zeigen</translation>
    </message>
</context>
<context>
    <name>TTaxonForm</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Beschreiben</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>&amp;Vergleichen...</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; could not be found.</source>
        <translation>Die Notizdatei „%1“ wurde leider nicht gefunden.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; could not be found.</source>
        <translation>Die Bilddatei „%1“ wurde leider nicht gefunden.</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Die Notizdatei „%1“ liegt leider nicht im Ordner des Schlüssels.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Die Bilddatei „%1“ liegt leider nicht im Ordner des Schlüssels.</translation>
    </message>
    <message>
        <source>Notes:  %1</source>
        <translation>Notizen:  %1</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Text Form</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>TaxonViews</name>
    <message>
        <source>Not in the index</source>
        <translation>Nicht im Index</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>The text holds the character %1, which a KIVO key cannot store: key files hold only the characters of the Windows-1252 (Western European) character set. The text was not changed.</source>
        <translation>Der Text enthält das Zeichen %1, das ein KIVO-Schlüssel nicht speichern kann: Schlüsseldateien fassen nur die Zeichen des Zeichensatzes Windows-1252 (Westeuropäisch). Der Text wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>Über KIVO</translation>
    </message>
    <message>
        <source>&lt;b&gt;The KIVO developers&lt;/b&gt;&lt;br&gt;The key editor of KIVO, the identification keys for floras&lt;br&gt;Copyright &amp;copy; 2026 The KIVO developers</source>
        <translation>&lt;b&gt;Die KIVO-Entwickler&lt;/b&gt;&lt;br&gt;Der Schlüsseleditor von KIVO, den Bestimmungsschlüsseln für Floren&lt;br&gt;Copyright &amp;copy; 2026 Die KIVO-Entwickler</translation>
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
        <translation>Urheberrechtshinweis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;SLIKS</source>
        <translation>&amp;SLIKS</translation>
    </message>
    <message>
        <source>&amp;Convert to SLIKS</source>
        <translation>Nach SLIKS &amp;umwandeln</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Export &amp;web key...</source>
        <translation>&amp;Web-Schlüssel exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import DELTA...</source>
        <translation>DELTA &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Import spreadsheet...</source>
        <translation>&amp;Tabelle importieren...</translation>
    </message>
    <message>
        <source>&amp;Export spreadsheet...</source>
        <translation>Tabelle e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Data entry</source>
        <translation>Daten&amp;eingabe</translation>
    </message>
    <message>
        <source>By &amp;taxon</source>
        <translation>Nach &amp;Taxon</translation>
    </message>
    <message>
        <source>By &amp;character state</source>
        <translation>Nach &amp;Merkmalsausprägung</translation>
    </message>
    <message>
        <source>&amp;Individually</source>
        <translation>&amp;Einzeln</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Check key</source>
        <translation>Schlüssel &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Copyright...</source>
        <translation>&amp;Urheberrecht...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>KIVO Edit - %1</source>
        <translation>KIVO Edit - %1</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Import S&amp;DD...</source>
        <translation>S&amp;DD importieren...</translation>
    </message>
    <message>
        <source>Export SD&amp;D...</source>
        <translation>SD&amp;D exportieren...</translation>
    </message>
    <message>
        <source>Export DE&amp;LTA...</source>
        <translation>DE&amp;LTA exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;NEXUS...</source>
        <translation>&amp;NEXUS exportieren...</translation>
    </message>
</context>
<context>
    <name>TfrmNewKeyDialog</name>
    <message>
        <source>New Key</source>
        <translation>Neuer Schlüssel</translation>
    </message>
    <message>
        <source>Initial number of taxa:</source>
        <translation>Anfängliche Zahl der Taxa:</translation>
    </message>
    <message>
        <source>Initial number of characters:</source>
        <translation>Anfängliche Zahl der Merkmale:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter number of taxa and characters or press &quot;Cancel&quot;.</source>
        <translation>Geben Sie die Zahl der Taxa und Merkmale ein oder drücken Sie „Abbrechen“.</translation>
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
        <translation>Einen Moment bitte, die Datenmatrix wird neu geordnet...</translation>
    </message>
</context>
<context>
    <name>TreeItemDelegate</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be opened.</source>
        <translation>Der gewünschte KIVO-Schlüssel ist für diese Ausgabe von KIVO zu groß.  Der Schlüssel kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 taxa</source>
        <translation>%1 Taxa</translation>
    </message>
    <message>
        <source>%1 character states</source>
        <translation>%1 Merkmalsausprägungen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>this copy of KIVO opens keys of up to %1 taxa and %2 states</source>
        <translation>diese Ausgabe von KIVO öffnet Schlüssel bis zu %1 Taxa und %2 Ausprägungen</translation>
    </message>
    <message>
        <source>Sorry, the directory &quot;%1&quot; does not exist.</source>
        <translation>Das Verzeichnis „%1“ existiert leider nicht.</translation>
    </message>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found in the subdirectory %2.  Not found: </source>
        <translation>Eine oder mehrere KIVO-Dateien des Schlüssels %1 wurden im Unterverzeichnis %2 leider nicht gefunden.  Nicht gefunden: </translation>
    </message>
    <message>
        <source>The numeric characters of this key could not be read, so the key opens with its character states only.</source>
        <translation>Die numerischen Merkmale dieses Schlüssels konnten nicht gelesen werden; der Schlüssel öffnet daher nur mit seinen Merkmalsausprägungen.</translation>
    </message>
</context>
<context>
    <name>WebKeyExport</name>
    <message>
        <source>holds files that the web export did not write</source>
        <translation>enthält Dateien, die der Web-Export nicht geschrieben hat</translation>
    </message>
    <message>
        <source>is not in the key&apos;s folder</source>
        <translation>liegt nicht im Ordner des Schlüssels</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>picture %1</source>
        <translation>das Bild %1</translation>
    </message>
    <message>
        <source>%1: %2 %3; left out</source>
        <translation>%1: %2 %3; weggelassen</translation>
    </message>
    <message>
        <source>notes file &quot;%1&quot;</source>
        <translation>die Notizdatei „%1“</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>Indexknopf „%1“</translation>
    </message>
    <message>
        <source>numeric file &quot;%1&quot;: %2; its characters left out</source>
        <translation>numerische Datei „%1“: %2; ihre Merkmale weggelassen</translation>
    </message>
</context>
<context>
    <name>idtools</name>
    <message>
        <source>Compare Taxa</source>
        <translation>Taxa vergleichen</translation>
    </message>
    <message>
        <source>&amp;First taxon:</source>
        <translation>&amp;Erstes Taxon:</translation>
    </message>
    <message>
        <source>&amp;Second taxon:</source>
        <translation>&amp;Zweites Taxon:</translation>
    </message>
    <message>
        <source>Describe Taxon</source>
        <translation>Taxon beschreiben</translation>
    </message>
    <message>
        <source>&amp;Taxon:</source>
        <translation>&amp;Taxon:</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Scoring errors allowed (0 to 9):</source>
        <translation>Erlaubte Bewertungsfehler (0 bis 9):</translation>
    </message>
</context>
<context>
    <name>kivokey</name>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>a KEY is needed</source>
        <translation>ein KEY (Schlüssel) wird benötigt</translation>
    </message>
    <message>
        <source>no key name in %1</source>
        <translation>kein Schlüsselname in %1</translation>
    </message>
    <message>
        <source>KEY and %1 are needed</source>
        <translation>KEY und %1 werden benötigt</translation>
    </message>
    <message>
        <source>KEY [SCRIPT] is needed</source>
        <translation>KEY [SCRIPT] wird benötigt</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the key could not be opened: %1</source>
        <translation>der Schlüssel konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>line %1 is not an operation: %2</source>
        <translation>Zeile %1 ist keine Operation: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the key %1 has no index file</source>
        <translation>der Schlüssel %1 hat keine Indexdatei</translation>
    </message>
    <message>
        <source>the key has no taxon %1 (1 to %2, or a taxon&apos;s name)</source>
        <translation>der Schlüssel hat kein Taxon %1 (1 bis %2 oder der Name eines Taxons)</translation>
    </message>
    <message>
        <source>several taxa are named %1 (%2); give the number</source>
        <translation>mehrere Taxa heißen %1 (%2); geben Sie die Nummer an</translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>keine Probleme gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n problems found</source>
        <translation>
            <numerusform>%n Problem gefunden</numerusform>
            <numerusform>%n Probleme gefunden</numerusform>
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
        <translation>Aufruf: kivokey BEFEHL KEY [Optionen]

KEY ist der Pfad einer beliebigen Datei eines Schlüssels (NAME.DES, .TAX, .CHR, .DAT oder .IND).

  info KEY [--json]          Taxa, Ausprägungen, Taxon-Aufbau, Datensätze je Ausprägung, Index
                             und ob KivoWin (10000) und KivoEdit (10000) den Schlüssel öffnen;
                             die numerischen Merkmale, wenn der Schlüssel welche hat
  identify KEY [SCRIPT]      spielt ein Bewertungsskript (Datei oder Standardeingabe) durch
                             das Programm ab; eine JSON-Zeile nach jeder Operation:
                               present N | absent N | cycle N | clear N | or | reset |
                               history FILE.HIS | delete N     (N ab 1; 0 = keine Auswahl)
                               tolerance N      (erlaubte Bewertungsfehler, 0 bis 9; anfangs 0)
                               unknowns-mismatch on|off  (eine unbekannte Zelle einer bewerteten
                               Ausprägung zählt als Abweichung; anfangs off)
                               measure C V | measure C A-B | unmeasure C
                               (numerisches Merkmal C ab 1; Dezimalpunkt „.“; ein zweites
                               measure ersetzt das erste)
                             jede Zeile gibt auch &quot;best&quot;, die als Nächstes lohnenden
                             Ausprägungen, als [[Ausprägung, übrig wenn vorhanden, übrig wenn
                             fehlend], ...], und &quot;best_characters&quot;, die Knöpfe des Index als
                             eine Frage, als [[Knopf, erwartete übrige Taxa], ...]; ein
                             Schlüssel mit numerischen Merkmalen fügt &quot;measures&quot;
                             ({&quot;C&quot;: [low, high]}) und &quot;best_measures&quot;
                             ([[C, erwartete übrige Taxa, Schnitt], ...]) hinzu
  compare KEY A B            die Ausprägungen, in denen sich die Taxa A und B unterscheiden
                             (eines vorhanden, das andere fehlend), dann die für eines von
                             ihnen unbekannten, mit dem Text jeder Ausprägung und beiden
                             Zellen; ein Taxon nach Nummer oder Namen; numerische Merkmale,
                             deren Bereiche sich nicht überschneiden, dann die nur für ein
                             Taxon bekannten
  describe KEY T             die vorhandenen und variablen Ausprägungen von Taxon T mit ihren
                             Texten, unter den Überschriften des Index, wenn der Schlüssel
                             einen hat, und seine bekannten numerischen Werte wie geschrieben
  sliks KEY [--out DIR] [--date &quot;d mmm yyyy&quot;]
                             schreibt NAME.js und NAME.html für SLIKS
  web KEY --out DIR          schreibt den Schlüssel als Webseite, die offline im Browser
                             läuft: DIR/index.html, ihr Player, die Daten und Bilder des
                             Schlüssels
  resave KEY NEWKEY.des      liest den Schlüssel, wie KivoEdit ihn öffnet, und speichert ihn
                             unter einem neuen Namen (auch seine Indexdatei)
  index KEY [--json]         der Index, wie KivoWin ihn liest: Gruppen, Knöpfe,
                             Bildverweise und die Ausprägungen jedes Knopfes (ab 1)
  check KEY [--json]         meldet, was an einem Schlüssel falsch oder schwach ist
  import-delta DIR OUT/NAME.des
                             macht einen Schlüssel aus dem DELTA-Datensatz in DIR (specs,
                             chars, items): ganzzahlige und reelle Merkmale als numerische
                             Merkmale, Textmerkmale als Notizen; Übersprungenes geht nach
                             stderr
  import-csv FILE.csv|FILE.tsv OUT/NAME.des
                             macht einen Schlüssel aus einer Tabelle: Ausprägungstexte in der
                             ersten Zeile, Taxonnamen in der ersten Spalte, Zellen + - * ?;
                             eine Spalte mit der Überschrift &quot;Name [real, unit]&quot; oder
                             &quot;Name [integer]&quot; ist numerisch
  import-sdd FILE.xml OUT/NAME.des
                             macht einen Schlüssel aus einem SDD-Dokument (seinem ersten
                             Datensatz); lokale JPEG-Bilder daneben und seine Texte kommen
                             als Bilder und Notizen der Taxa mit; Übersprungenes geht nach
                             stderr
  export-csv KEY OUT.csv     die Matrix des Schlüssels als Tabelle (UTF-8, durch Kommas
                             getrennt)
  export-sdd KEY OUT.xml     der Schlüssel als SDD-1.1-Dokument: Taxa, Merkmale, Zellen,
                             Titelseite, Notizen und Bilder (Adressen relativ dazu)
  export-delta KEY DIR       der Schlüssel als DELTA-Datensatz: DIR/specs, chars und items
  export-nexus KEY OUT.nex   die Matrix des Schlüssels als NEXUS-DATA-Block (Standarddaten)

Rückgabewert: 0 Erfolg, 1 die Prüfung fand Probleme, 2 Aufruf- oder Dateifehler.
</translation>
    </message>
    <message>
        <source>the date must read &quot;d mmm yyyy&quot;, e.g. &quot;7 Mar 2026&quot;</source>
        <translation>das Datum muss „d mmm yyyy“ lauten, z. B. „7 Mar 2026“</translation>
    </message>
    <message>
        <source>KEY --out DIR is needed (and --replace to replace a web key in a folder of other files)</source>
        <translation>KEY --out DIR wird benötigt (und --replace, um einen Web-Schlüssel in einem Ordner mit anderen Dateien zu ersetzen)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 holds files that the web export did not write:%2; nothing was written. Choose another folder, or give --replace to replace the web key there (its files/ is emptied, other files stay)</source>
        <translation>%1 enthält Dateien, die der Web-Export nicht geschrieben hat:%2; nichts wurde geschrieben. Wählen Sie einen anderen Ordner, oder geben Sie --replace an, um den Web-Schlüssel dort zu ersetzen (sein files/ wird geleert, andere Dateien bleiben)</translation>
    </message>
    <message>
        <source>KEY and NEWKEY.des are needed</source>
        <translation>KEY und NEWKEY.des werden benötigt</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>index: %1</source>
        <translation>Index: %1</translation>
    </message>
    <message>
        <source>DIR and OUT/NAME.des are needed</source>
        <translation>DIR und OUT/NAME.des werden benötigt</translation>
    </message>
    <message>
        <source>FILE.csv and OUT/NAME.des are needed</source>
        <translation>FILE.csv und OUT/NAME.des werden benötigt</translation>
    </message>
    <message>
        <source>FILE.xml and OUT/NAME.des are needed</source>
        <translation>FILE.xml und OUT/NAME.des werden benötigt</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>Schlüssel: %1</translation>
    </message>
    <message>
        <source>taxa: %1</source>
        <translation>Taxa: %1</translation>
    </message>
    <message>
        <source>states: %1</source>
        <translation>Ausprägungen: %1</translation>
    </message>
    <message>
        <source>taxon layout: %1</source>
        <translation>Taxon-Aufbau: %1</translation>
    </message>
    <message>
        <source>long-name</source>
        <translation>lange Namen</translation>
    </message>
    <message>
        <source>short-name</source>
        <translation>kurze Namen</translation>
    </message>
    <message>
        <source>records per state: %1</source>
        <translation>Datensätze je Ausprägung: %1</translation>
    </message>
    <message>
        <source>index file: %1</source>
        <translation>Indexdatei: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>numeric characters: %1</source>
        <translation>numerische Merkmale: %1</translation>
    </message>
    <message>
        <source>numeric file: %1</source>
        <translation>numerische Datei: %1</translation>
    </message>
    <message>
        <source>opens it</source>
        <translation>öffnet ihn</translation>
    </message>
    <message>
        <source>refuses it</source>
        <translation>weist ihn zurück</translation>
    </message>
    <message>
        <source>KivoWin (at most %1): %2</source>
        <translation>KivoWin (höchstens %1): %2</translation>
    </message>
    <message>
        <source>KivoEdit (at most %1): %2</source>
        <translation>KivoEdit (höchstens %1): %2</translation>
    </message>
    <message>
        <source>KEY and a taxon (number or name) are needed</source>
        <translation>KEY und ein Taxon (Nummer oder Name) werden benötigt</translation>
    </message>
    <message>
        <source>KEY and two taxa (numbers or names) are needed</source>
        <translation>KEY und zwei Taxa (Nummern oder Namen) werden benötigt</translation>
    </message>
</context>
<context>
    <name>platform::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The new language shows when the program starts again.</source>
        <translation>Die neue Sprache erscheint beim nächsten Start des Programms.</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
</TS>
