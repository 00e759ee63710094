<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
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
        <translation>&amp;Modus</translation>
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
        <translation>Taxon&amp;namen</translation>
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
        <translation>&amp;Farben des Desktops</translation>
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
        <translation>Abweich.</translation>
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
</TS>
