<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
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
        <translation>C&amp;aractères</translation>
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
        <translation>Afficher les &amp;nombres</translation>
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
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Reset the key</source>
        <translation>Réinitialiser la clé</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Corresp.</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Afficher la fenêtre Taxons correspondants</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discord.</translation>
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
</TS>
