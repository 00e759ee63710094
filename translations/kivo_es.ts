<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
</context>
<context>
    <name>KeyCheckWindow</name>
    <message>
        <source>Check key</source>
        <translation>Comprobar la clave</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Comprobar &amp;de nuevo</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>Se encontró 1 problema.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>Se encontraron %1 problemas.</translation>
    </message>
    <message>
        <source> Double-click a row to go to its place.</source>
        <translation> Haga doble clic en una fila para ir a su lugar.</translation>
    </message>
</context>
<context>
    <name>KeyProblemModel</name>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>ListFindBar</name>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>Manage</name>
    <message>
        <source>You can only select unscored states while performing an &quot;Or.&quot;</source>
        <translation>Durante un «O» solo puede elegir estados no puntuados.</translation>
    </message>
    <message>
        <source>If more than about 10 taxa match in a large key, the Differentiating States function may require some time to complete.  Do you want to continue this operation?</source>
        <translation>Si coinciden más de unos 10 taxones en una clave grande, la búsqueda de estados diferenciales puede tardar.  ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Calculating Mismatched States for large keys can require some time.  Do you want to continue this operation?</source>
        <translation>Calcular los estados discordantes puede tardar en una clave grande.  ¿Desea continuar?</translation>
    </message>
    <message numerus="yes">
        <source>%n Taxon Matches</source>
        <translation>
            <numerusform>%n taxón coincide</numerusform>
            <numerusform>%n taxones coinciden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Taxa Match</source>
        <translation>
            <numerusform>%n taxón coincide</numerusform>
            <numerusform>%n taxones coinciden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error allowed</source>
        <translation>
            <numerusform>%n error permitido</numerusform>
            <numerusform>%n errores permitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors allowed</source>
        <translation>
            <numerusform>%n error permitido</numerusform>
            <numerusform>%n errores permitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown = mismatch</source>
        <translation>desconocido = discordancia</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Sorry, the initial working directory &quot;%1&quot; does not exist.</source>
        <translation>Lo sentimos, la carpeta de trabajo inicial «%1» no existe.</translation>
    </message>
    <message>
        <source>Current default drive is invalid.  The default directory will be changed to /.</source>
        <translation>La unidad predeterminada no es válida.  La carpeta predeterminada pasa a ser /.</translation>
    </message>
    <message>
        <source>Sorry, &quot;%1&quot; does not name a KIVO key: give the path of its title file (NAME.DES).</source>
        <translation>Lo sentimos, «%1» no es una clave KIVO: indique la ruta de su archivo de título (NOMBRE.DES).</translation>
    </message>
</context>
<context>
    <name>StateFinderDialog</name>
    <message>
        <source>Find State</source>
        <translation>Buscar estado</translation>
    </message>
    <message>
        <source>Words of the state</source>
        <translation>Palabras del estado</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>Acerca de KIVO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TCharActive</name>
    <message>
        <source>Active Character States</source>
        <translation>Estados de carácter activos</translation>
    </message>
</context>
<context>
    <name>TCharBest</name>
    <message>
        <source>Best Character States</source>
        <translation>Mejores estados de carácter</translation>
    </message>
    <message>
        <source>yes %1 · no %2</source>
        <translation>sí %1 · no %2</translation>
    </message>
    <message>
        <source>%1 (%2 states) · about %3 left</source>
        <translation>%1 (%2 estados) · quedan unos %3</translation>
    </message>
</context>
<context>
    <name>TCharCompare</name>
    <message>
        <source>Cells:  </source>
        <translation>Celdas:  </translation>
    </message>
    <message>
        <source>Compare: </source>
        <translation>Comparación: </translation>
    </message>
    <message>
        <source>known for one taxon only</source>
        <translation>conocido solo para un taxón</translation>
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
        <translation>Descripción: </translation>
    </message>
</context>
<context>
    <name>TCharDiff</name>
    <message>
        <source>Differentiating Character States</source>
        <translation>Estados de carácter diferenciales</translation>
    </message>
</context>
<context>
    <name>TCharHistory</name>
    <message>
        <source>History List File (*.HIS)</source>
        <translation>Archivo de historial (*.HIS)</translation>
    </message>
    <message>
        <source>Character State History</source>
        <translation>Historial de estados de carácter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Remove the highlighted character state from this window</source>
        <translation>Quitar de esta ventana el estado de carácter seleccionado</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>Load a history list from a file</source>
        <translation>Cargar un historial desde un archivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save this history list to a file</source>
        <translation>Guardar este historial en un archivo</translation>
    </message>
    <message>
        <source>Load History List</source>
        <translation>Cargar historial</translation>
    </message>
    <message>
        <source>Save History List</source>
        <translation>Guardar historial</translation>
    </message>
</context>
<context>
    <name>TCharIndex</name>
    <message>
        <source>Index to Character States</source>
        <translation>Índice de estados de carácter</translation>
    </message>
    <message>
        <source>The index file %1 is not entirely usable; the window shows what it defines:</source>
        <translation>El archivo de índice %1 no es del todo utilizable; la ventana muestra lo que define:</translation>
    </message>
</context>
<context>
    <name>TCharMiss</name>
    <message>
        <source>Mismatched States:  </source>
        <translation>Estados discordantes:  </translation>
    </message>
</context>
<context>
    <name>TCharScore</name>
    <message>
        <source>Score Character States</source>
        <translation>Puntuar estados de carácter</translation>
    </message>
</context>
<context>
    <name>TCharStateForm</name>
    <message>
        <source>&amp;Present</source>
        <translation>&amp;Presente</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Present&quot;</source>
        <translation>Puntuar el estado de carácter seleccionado como «Presente»</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Ausente</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Absent&quot;</source>
        <translation>Puntuar el estado de carácter seleccionado como «Ausente»</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear scoring of highlighted character state</source>
        <translation>Borrar la puntuación del estado de carácter seleccionado</translation>
    </message>
    <message>
        <source>Begin &amp;Or</source>
        <translation>Iniciar &amp;O</translation>
    </message>
    <message>
        <source>End &amp;Or</source>
        <translation>Terminar &amp;O</translation>
    </message>
    <message>
        <source>End selection of character states to &quot;Or&quot; together</source>
        <translation>Terminar la selección de estados de carácter unidos por «O»</translation>
    </message>
    <message>
        <source>Begin selection of character states to &quot;Or&quot; together</source>
        <translation>Iniciar la selección de estados de carácter unidos por «O»</translation>
    </message>
</context>
<context>
    <name>TCharSubset</name>
    <message>
        <source>Character State Subset</source>
        <translation>Subconjunto de estados de carácter</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Display image for these character states</source>
        <translation>Mostrar la imagen de estos estados de carácter</translation>
    </message>
</context>
<context>
    <name>TImageForm</name>
    <message>
        <source>Image Form</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Display the next image</source>
        <translation>Mostrar la imagen siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Display the previous image</source>
        <translation>Mostrar la imagen anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>TKeyTitle</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 KEY</source>
        <translation>CLAVE %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Close all windows?  The scores stay as they are.</source>
        <translation>¿Cerrar todas las ventanas?  Las puntuaciones se conservan.</translation>
    </message>
    <message>
        <source>Apologies!  I have not yet completed the help files.</source>
        <translation>¡Disculpe!  Los archivos de ayuda aún no están terminados.</translation>
    </message>
    <message>
        <source>&amp;Key library on the web</source>
        <translation>&amp;Biblioteca de claves en la web</translation>
    </message>
    <message>
        <source>&amp;Home page of the publisher</source>
        <translation>&amp;Página del editor</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Clave</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation>C&amp;aracteres</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Puntuar</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Activos</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Differentiating</source>
        <translation>&amp;Diferenciales</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>&amp;Mejores</translation>
    </message>
    <message>
        <source>&amp;Find state...</source>
        <translation>&amp;Buscar estado...</translation>
    </message>
    <message>
        <source>&amp;Taxa</source>
        <translation>&amp;Taxones</translation>
    </message>
    <message>
        <source>&amp;Matching</source>
        <translation>&amp;Coincidentes</translation>
    </message>
    <message>
        <source>&amp;Show mismatches</source>
        <translation>&amp;Mostrar discordancias</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparar...</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Describir</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Escritorio</translation>
    </message>
    <message>
        <source>&amp;Score states</source>
        <translation>&amp;Puntuar estados</translation>
    </message>
    <message>
        <source>Score with &amp;active</source>
        <translation>Puntuar con &amp;activos</translation>
    </message>
    <message>
        <source>Score with &amp;history</source>
        <translation>Puntuar con &amp;historial</translation>
    </message>
    <message>
        <source>&amp;Cascade windows</source>
        <translation>Ventanas en &amp;cascada</translation>
    </message>
    <message>
        <source>&amp;Tile windows</source>
        <translation>Ventanas en &amp;mosaico</translation>
    </message>
    <message>
        <source>Close all &amp;windows</source>
        <translation>Cerrar todas las &amp;ventanas</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>Show &amp;counts</source>
        <translation>Mostrar &amp;recuentos</translation>
    </message>
    <message>
        <source>Show &amp;numbers</source>
        <translation>Mostrar &amp;números</translation>
    </message>
    <message>
        <source>&amp;Tolerance...</source>
        <translation>&amp;Tolerancia...</translation>
    </message>
    <message>
        <source>&amp;Unknown counts as a mismatch</source>
        <translation>&amp;Desconocido cuenta como discordancia</translation>
    </message>
    <message>
        <source>&amp;Taxon names</source>
        <translation>Nombres de &amp;taxones</translation>
    </message>
    <message>
        <source>&amp;Scientific only</source>
        <translation>Solo &amp;científicos</translation>
    </message>
    <message>
        <source>&amp;Common only</source>
        <translation>Solo &amp;comunes</translation>
    </message>
    <message>
        <source>&amp;Both names</source>
        <translation>&amp;Ambos nombres</translation>
    </message>
    <message>
        <source>&amp;Desktop colours</source>
        <translation>Colores del &amp;escritorio</translation>
    </message>
    <message>
        <source>&amp;Ask before long lists</source>
        <translation>&amp;Preguntar antes de listas largas</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About KIVO</source>
        <translation>&amp;Acerca de KIVO</translation>
    </message>
    <message>
        <source>About &amp;key</source>
        <translation>Acerca de la &amp;clave</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Display the Index to Character States window</source>
        <translation>Mostrar la ventana Índice de estados de carácter</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuar</translation>
    </message>
    <message>
        <source>Display the Score Character States window</source>
        <translation>Mostrar la ventana Puntuar estados de carácter</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Display the Active Character States window</source>
        <translation>Mostrar la ventana Estados de carácter activos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Display the Character State History window</source>
        <translation>Mostrar la ventana Historial de estados de carácter</translation>
    </message>
    <message>
        <source>Different.</source>
        <translation>Diferenc.</translation>
    </message>
    <message>
        <source>Display the Differentiating Character States window</source>
        <translation>Mostrar la ventana Estados de carácter diferenciales</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reset the key</source>
        <translation>Reiniciar la clave</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Coinc.</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Mostrar la ventana Taxones coincidentes</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discord.</translation>
    </message>
    <message>
        <source>Display the Mismatched Characters States window</source>
        <translation>Mostrar la ventana Estados de carácter discordantes</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejores</translation>
    </message>
    <message>
        <source>Display the Best Character States window</source>
        <translation>Mostrar la ventana Mejores estados de carácter</translation>
    </message>
    <message>
        <source>The number of taxa that match the selected states</source>
        <translation>El número de taxones que coinciden con los estados elegidos</translation>
    </message>
    <message>
        <source>About the %1 &amp;key</source>
        <translation>Acerca de la &amp;clave %1</translation>
    </message>
    <message>
        <source>About the &amp;key</source>
        <translation>Acerca de la &amp;clave</translation>
    </message>
    <message>
        <source>&amp;Tolerance (%1)...</source>
        <translation>&amp;Tolerancia (%1)...</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Abrir clave</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>Claves KIVO (*.des)</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <translation>No se pudo abrir la página %1: no se pudo iniciar ningún navegador web.</translation>
    </message>
</context>
<context>
    <name>TTaxMatch</name>
    <message>
        <source>Matching Taxa</source>
        <translation>Taxones coincidentes</translation>
    </message>
    <message>
        <source>Display image of highlighted taxon</source>
        <translation>Mostrar la imagen del taxón seleccionado</translation>
    </message>
    <message>
        <source>Display notes for the highlighted taxon</source>
        <translation>Mostrar las notas del taxón seleccionado</translation>
    </message>
</context>
<context>
    <name>TTaxMismatch</name>
    <message>
        <source>Mismatched Character States</source>
        <translation>Estados de carácter discordantes</translation>
    </message>
    <message>
        <source>Display the image(s) for the highlighted taxon</source>
        <translation>Mostrar las imágenes del taxón seleccionado</translation>
    </message>
    <message>
        <source>Display the notes for the highlighted taxon</source>
        <translation>Mostrar las notas del taxón seleccionado</translation>
    </message>
</context>
<context>
    <name>TTaxonForm</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Describir</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparar...</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; could not be found.</source>
        <translation>Lo sentimos, no se encontró el archivo de notas «%1».</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; could not be found.</source>
        <translation>Lo sentimos, no se encontró el archivo de imagen «%1».</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Lo sentimos, el archivo de notas «%1» no está en la carpeta de la clave.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Lo sentimos, el archivo de imagen «%1» no está en la carpeta de la clave.</translation>
    </message>
    <message>
        <source>Notes:  %1</source>
        <translation>Notas:  %1</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Text Form</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>TaxonViews</name>
    <message>
        <source>Not in the index</source>
        <translation>No está en el índice</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be opened.</source>
        <translation>La clave KIVO que desea abrir es demasiado grande para esta copia de KIVO.  No se puede abrir.</translation>
    </message>
    <message>
        <source>%1 taxa</source>
        <translation>%1 taxones</translation>
    </message>
    <message>
        <source>%1 character states</source>
        <translation>%1 estados de carácter</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>this copy of KIVO opens keys of up to %1 taxa and %2 states</source>
        <translation>esta copia de KIVO abre claves de hasta %1 taxones y %2 estados</translation>
    </message>
    <message>
        <source>Sorry, the directory &quot;%1&quot; does not exist.</source>
        <translation>Lo sentimos, la carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found in the subdirectory %2.  Not found: </source>
        <translation>Lo sentimos, no se encontraron uno o más archivos KIVO de la clave %1 en la subcarpeta %2.  No encontrados: </translation>
    </message>
</context>
<context>
    <name>idtools</name>
    <message>
        <source>Compare Taxa</source>
        <translation>Comparar taxones</translation>
    </message>
    <message>
        <source>&amp;First taxon:</source>
        <translation>&amp;Primer taxón:</translation>
    </message>
    <message>
        <source>&amp;Second taxon:</source>
        <translation>&amp;Segundo taxón:</translation>
    </message>
    <message>
        <source>Describe Taxon</source>
        <translation>Describir taxón</translation>
    </message>
    <message>
        <source>&amp;Taxon:</source>
        <translation>&amp;Taxón:</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Scoring errors allowed (0 to 9):</source>
        <translation>Errores de puntuación permitidos (0 a 9):</translation>
    </message>
</context>
<context>
    <name>platform::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>The new language shows when the program starts again.</source>
        <translation>El nuevo idioma se mostrará la próxima vez que se inicie el programa.</translation>
    </message>
</context>
</TS>
