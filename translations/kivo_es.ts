<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CharacterIndex</name>
    <message>
        <source>%1 needs %2 ranges of states; a button can have at most %3.</source>
        <translation>%1 necesita %2 intervalos de estados; un botón puede tener como máximo %3.</translation>
    </message>
    <message>
        <source>The index has %1 buttons; it can have at most %2. Beyond the limit: %3.</source>
        <translation>El índice tiene %1 botones; puede tener como máximo %2. Más allá del límite: %3.</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>DataGrid reload error.</source>
        <translation>Error al recargar la matriz de datos.</translation>
    </message>
</context>
<context>
    <name>DeltaImport</name>
    <message>
        <source>%1: &quot;%2&quot; cannot be read; ignored</source>
        <translation>%1: no se puede leer «%2»; ignorado</translation>
    </message>
    <message>
        <source>%1: character %2 does not exist; ignored</source>
        <translation>%1: el carácter %2 no existe; ignorado</translation>
    </message>
    <message>
        <source>%1: a second heading for character %2; ignored</source>
        <translation>%1: un segundo título para el carácter %2; ignorado</translation>
    </message>
    <message>
        <source>no *NUMBER OF CHARACTERS with a number</source>
        <translation>no hay *NUMBER OF CHARACTERS con un número</translation>
    </message>
    <message>
        <source>characters %1 to %2: beyond the %3 characters an import reads; skipped</source>
        <translation>caracteres %1 a %2: más allá de los %3 caracteres que lee una importación; omitidos</translation>
    </message>
    <message>
        <source>chars: &quot;%1&quot; has no character number; ignored</source>
        <translation>chars: «%1» no tiene número de carácter; ignorado</translation>
    </message>
    <message>
        <source>chars, character %1</source>
        <translation>chars, carácter %1</translation>
    </message>
    <message>
        <source>%1: listed again; ignored</source>
        <translation>%1: enumerado de nuevo; ignorado</translation>
    </message>
    <message>
        <source>%1: the text after state %2 cannot be read; ignored</source>
        <translation>%1: no se puede leer el texto tras el estado %2; ignorado</translation>
    </message>
    <message>
        <source>%1: state %2 is out of order; ignored</source>
        <translation>%1: el estado %2 está fuera de orden; ignorado</translation>
    </message>
    <message>
        <source>no *CHARACTER LIST</source>
        <translation>no hay *CHARACTER LIST</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>ítem %1</translation>
    </message>
    <message>
        <source>%1: no &quot;/&quot; ends its name; skipped</source>
        <translation>%1: ninguna «/» termina su nombre; omitido</translation>
    </message>
    <message>
        <source>character %1, %2: the character does not exist; ignored</source>
        <translation>carácter %1, %2: el carácter no existe; ignorado</translation>
    </message>
    <message>
        <source>no *ITEM DESCRIPTIONS</source>
        <translation>no hay *ITEM DESCRIPTIONS</translation>
    </message>
    <message>
        <source>an integer character</source>
        <translation>un carácter entero</translation>
    </message>
    <message>
        <source>a real character</source>
        <translation>un carácter real</translation>
    </message>
    <message>
        <source>a text character</source>
        <translation>un carácter de texto</translation>
    </message>
    <message>
        <source>a multistate character</source>
        <translation>un carácter multiestado</translation>
    </message>
    <message>
        <source>character %1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>carácter %1: sus textos de estado se acortan a %2 caracteres, como «%3»</translation>
    </message>
    <message>
        <source>character %1: its name is shortened to &quot;%2&quot;</source>
        <translation>carácter %1: su nombre se acorta a «%2»</translation>
    </message>
    <message>
        <source>(no feature)</source>
        <translation>(sin descripción)</translation>
    </message>
    <message>
        <source>character %1 %2: %3; skipped</source>
        <translation>carácter %1 %2: %3; omitido</translation>
    </message>
    <message>
        <source>over the %1 numeric characters an import keeps</source>
        <translation>más allá de los %1 caracteres numéricos que conserva una importación</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;, item %3: the value &quot;%4&quot; cannot be read (%5); left unknown</source>
        <translation>carácter %1 «%2», ítem %3: no se puede leer el valor «%4» (%5); queda desconocido</translation>
    </message>
    <message>
        <source>%1, not in the character list</source>
        <translation>%1, no está en la lista de caracteres</translation>
    </message>
    <message>
        <source>character %1: not in the character list; skipped</source>
        <translation>carácter %1: no está en la lista de caracteres; omitido</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; skipped</source>
        <translation>carácter %1: %2 estados enumerados pero %3 declarados; omitido</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; the first %4 used</source>
        <translation>carácter %1: %2 estados enumerados pero %3 declarados; se usan los %4 primeros</translation>
    </message>
    <message>
        <source>over the editor&apos;s limit of %1 states</source>
        <translation>más allá del límite del editor de %1 estados</translation>
    </message>
    <message>
        <source>character %1: the implicit value %2 names no state; ignored</source>
        <translation>carácter %1: el valor implícito %2 no nombra ningún estado; ignorado</translation>
    </message>
    <message>
        <source>item %1: no name; named &quot;%2&quot;</source>
        <translation>ítem %1: sin nombre; llamado «%2»</translation>
    </message>
    <message>
        <source>item %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>ítem %1: el nombre de %2 caracteres se acorta a %3: «%4»</translation>
    </message>
    <message>
        <source>character %1, item %2: the value &quot;%3&quot; cannot be read; ignored</source>
        <translation>carácter %1, ítem %2: no se puede leer el valor «%3»; ignorado</translation>
    </message>
    <message>
        <source>character %1, item %2: state %3 does not exist; ignored</source>
        <translation>carácter %1, ítem %2: el estado %3 no existe; ignorado</translation>
    </message>
    <message>
        <source>character %1, item %2: the character does not exist; ignored</source>
        <translation>carácter %1, ítem %2: el carácter no existe; ignorado</translation>
    </message>
    <message>
        <source>character %1, item %2: recorded although character %3 makes it inapplicable; ignored</source>
        <translation>carácter %1, ítem %2: registrado aunque el carácter %3 lo hace inaplicable; ignorado</translation>
    </message>
    <message>
        <source>item %1: its name leaves no room in its record for its notes file; the notes are left out</source>
        <translation>ítem %1: su nombre no deja sitio en su registro para su archivo de notas; se omiten las notas</translation>
    </message>
    <message>
        <source>items %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>ítems %1 a %2: más allá del límite del editor de %3 taxones; omitidos</translation>
    </message>
    <message>
        <source>%1: %2 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1: %2 caracteres no tienen forma Windows-1252 y se convirtieron en «?»</translation>
    </message>
    <message>
        <source>not a DELTA file: %1</source>
        <translation>no es un archivo DELTA: %1</translation>
    </message>
    <message>
        <source>index: characters %1 to %2: over the index file&apos;s limit of %3 buttons; no buttons</source>
        <translation>índice: caracteres %1 a %2: más allá del límite del archivo de índice de %3 botones; sin botones</translation>
    </message>
    <message numerus="yes">
        <source>%n button</source>
        <translation>
            <numerusform>%n botón</numerusform>
            <numerusform>%n botones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons</source>
        <translation>
            <numerusform>%n botón</numerusform>
            <numerusform>%n botones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group</source>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups</source>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 of up to %3 consecutive characters</source>
        <translation>%1, uno por carácter multiestado, en %2 de hasta %3 caracteres consecutivos</translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 by the data set&apos;s character headings</source>
        <translation>%1, uno por carácter multiestado, en %2 según los títulos de caracteres del conjunto de datos</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save changes to the %1 key?</source>
        <translation>¿Guardar los cambios de la clave %1?</translation>
    </message>
    <message>
        <source>Open KIVO key</source>
        <translation>Abrir clave KIVO</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>Claves KIVO (*.des)</translation>
    </message>
    <message>
        <source>The key could not be loaded.</source>
        <translation>No se pudo cargar la clave.</translation>
    </message>
    <message>
        <source>KIVO key &apos;%1&apos; could not be opened.  Please check that the four main files (.des, .tax, .chr, and .dat) are present in the same folder.</source>
        <translation>No se pudo abrir la clave KIVO «%1».  Compruebe que los cuatro archivos principales (.des, .tax, .chr y .dat) estén en la misma carpeta.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?  Yes overwrites the key on disk, No saves this key under another name, Cancel leaves it unsaved.</source>
        <translation>¿Desea sobrescribirla?  Sí sobrescribe la clave en el disco, No guarda esta clave con otro nombre, Cancelar la deja sin guardar.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The key was not saved; its files on disk are as they were before.</source>
        <translation>La clave no se guardó; sus archivos en el disco siguen como estaban.</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Set the selected cells to:</source>
        <translation>Poner las celdas seleccionadas en:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Mover a...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy with &amp;names</source>
        <translation>Copiar con &amp;nombres</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Rellenar...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Select a taxon on the Taxa page, or a character state on the Character states page, to move it to another number.</source>
        <translation>Seleccione un taxón en la página Taxones, o un estado de carácter en la página Estados de carácter, para moverlo a otro número.</translation>
    </message>
</context>
<context>
    <name>EditorPages</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Taxones</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>Estados de carácter</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Numeric characters</source>
        <translation>Caracteres numéricos</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>Import DELTA</source>
        <translation>Importar DELTA</translation>
    </message>
    <message>
        <source>DELTA data set %1</source>
        <translation>Conjunto de datos DELTA %1</translation>
    </message>
    <message>
        <source>Import spreadsheet</source>
        <translation>Importar hoja de cálculo</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv *.tsv *.txt)</source>
        <translation>Tablas (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Spreadsheet %1</source>
        <translation>Hoja de cálculo %1</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Exportar hoja de cálculo</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv)</source>
        <translation>Tablas (*.csv)</translation>
    </message>
    <message>
        <source>Import SDD</source>
        <translation>Importar SDD</translation>
    </message>
    <message>
        <source>SDD documents (*.xml *.sdd)</source>
        <translation>Documentos SDD (*.xml *.sdd)</translation>
    </message>
    <message>
        <source>SDD document %1</source>
        <translation>Documento SDD %1</translation>
    </message>
    <message>
        <source>The export is written. It left out:</source>
        <translation>La exportación está escrita. Dejó fuera:</translation>
    </message>
    <message>
        <source>Export SDD</source>
        <translation>Exportar SDD</translation>
    </message>
    <message>
        <source>SDD documents (*.xml)</source>
        <translation>Documentos SDD (*.xml)</translation>
    </message>
    <message>
        <source>Export NEXUS</source>
        <translation>Exportar NEXUS</translation>
    </message>
    <message>
        <source>NEXUS files (*.nex)</source>
        <translation>Archivos NEXUS (*.nex)</translation>
    </message>
    <message>
        <source>Export DELTA: the folder for specs, chars and items</source>
        <translation>Exportar DELTA: la carpeta para specs, chars e items</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is shorter than the key needs: it is cut short, or it is not a KIVO key file</source>
        <translation>El archivo es más corto de lo que necesita la clave: está cortado o no es un archivo de clave KIVO</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>El directorio no está vacío</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Enlace entre dispositivos no válido</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descriptor de archivo obsoleto</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin resultados</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>... and %1 more like it</source>
        <translation>... y %1 más del mismo tipo</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key.</source>
        <translation>%1: la clave se abrió como una clave nueva sin guardar.</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key with an index of %2.</source>
        <translation>%1: la clave se abrió como una clave nueva sin guardar, con un índice de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 thing was skipped or ignored:</source>
        <translation>
            <numerusform>Se omitió o ignoró %1 elemento:</numerusform>
            <numerusform>Se omitieron o ignoraron %1 elementos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 things were skipped or ignored:</source>
        <translation>
            <numerusform>Se omitió o ignoró %1 elemento:</numerusform>
            <numerusform>Se omitieron o ignoraron %1 elementos:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IndexButtonsModel</name>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
</context>
<context>
    <name>IndexFile</name>
    <message>
        <source>the number of groups, the column width and the gap</source>
        <translation>el número de grupos, el ancho de columna y el espacio</translation>
    </message>
    <message>
        <source>line 1: a column width or gap over %1 units; %1 is used</source>
        <translation>línea 1: un ancho de columna o un espacio de más de %1 unidades; se usa %1</translation>
    </message>
    <message>
        <source>line 1: %1 groups; only the first %2 are shown</source>
        <translation>línea 1: %1 grupos; solo se muestran los %2 primeros</translation>
    </message>
    <message>
        <source>the caption of group %1</source>
        <translation>el título del grupo %1</translation>
    </message>
    <message>
        <source>the number of buttons of group %1</source>
        <translation>el número de botones del grupo %1</translation>
    </message>
    <message>
        <source>a button text</source>
        <translation>un texto de botón</translation>
    </message>
    <message>
        <source>the states of a button</source>
        <translation>los estados de un botón</translation>
    </message>
    <message>
        <source>the last state of a range</source>
        <translation>el último estado de un intervalo</translation>
    </message>
    <message>
        <source>%1 pairs of state numbers</source>
        <translation>%1 pares de números de estado</translation>
    </message>
    <message>
        <source>line %1: a button has %2 ranges; only the first %3 are used</source>
        <translation>línea %1: un botón tiene %2 intervalos; solo se usan los %3 primeros</translation>
    </message>
    <message>
        <source>line %1: the range %2 to %3 reaches beyond the states 1 to %4 of the key</source>
        <translation>línea %1: el intervalo %2 a %3 va más allá de los estados 1 a %4 de la clave</translation>
    </message>
    <message>
        <source>the file ends where %1 should follow; the rest of the file is not used</source>
        <translation>el archivo termina donde debería seguir %1; el resto del archivo no se usa</translation>
    </message>
    <message>
        <source>line %1: %2 expected; the rest of the file is not used</source>
        <translation>línea %1: se esperaba %2; el resto del archivo no se usa</translation>
    </message>
    <message>
        <source>more than %1 buttons; only the first %1 are shown</source>
        <translation>más de %1 botones; solo se muestran los %1 primeros</translation>
    </message>
</context>
<context>
    <name>IndexPage</name>
    <message>
        <source>New index</source>
        <translation>Nuevo índice</translation>
    </message>
    <message>
        <source>New index from state names</source>
        <translation>Nuevo índice a partir de los estados</translation>
    </message>
    <message>
        <source>in one group</source>
        <translation>en un solo grupo</translation>
    </message>
    <message>
        <source>a group per first word</source>
        <translation>un grupo por primera palabra</translation>
    </message>
    <message>
        <source>in groups of 20 buttons</source>
        <translation>en grupos de 20 botones</translation>
    </message>
    <message>
        <source>How the buttons made from the state names are grouped</source>
        <translation>Cómo se agrupan los botones creados a partir de los nombres de estados</translation>
    </message>
    <message>
        <source>Ctrl+Up and Ctrl+Down move the button, Ctrl+Left and Ctrl+Right its group; drag a button to move it to another place</source>
        <translation>Ctrl+Arriba y Ctrl+Abajo mueven el botón, Ctrl+Izquierda y Ctrl+Derecha su grupo; arrastre un botón para moverlo a otro lugar</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Add button</source>
        <translation>Añadir botón</translation>
    </message>
    <message>
        <source>Delete button</source>
        <translation>Eliminar botón</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>12-18, 40</source>
        <translation>12-18, 40</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>(units of 6 pixels)</source>
        <translation>(unidades de 6 píxeles)</translation>
    </message>
    <message>
        <source>Group caption</source>
        <translation>Título del grupo</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texto del botón</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Column width</source>
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>States of the button</source>
        <translation>Estados del botón</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>This key has no index. Make one with &quot;New index&quot; or &quot;New index from state names&quot;.</source>
        <translation>Esta clave no tiene índice. Cree uno con «Nuevo índice» o «Nuevo índice a partir de los estados».</translation>
    </message>
    <message>
        <source>States in no button: %1</source>
        <translation>Estados sin botón: %1</translation>
    </message>
    <message>
        <source>No state text begins with a feature and a colon, as &quot;Leaf shape: ovate&quot; does, so no index was made.</source>
        <translation>Ningún texto de estado empieza con un carácter y dos puntos, como «Forma de la hoja: ovada»; no se creó ningún índice.</translation>
    </message>
    <message>
        <source>Replace the index with one made from the state names?</source>
        <translation>¿Reemplazar el índice por uno creado a partir de los nombres de estados?</translation>
    </message>
    <message>
        <source>A button text cannot hold &quot;|&quot;: in the index file the text after it is the button&apos;s picture reference. Type the picture in its own box.</source>
        <translation>El texto de un botón no puede contener «|»: en el archivo de índice, el texto que sigue es la referencia de imagen del botón. Escriba la imagen en su propio campo.</translation>
    </message>
</context>
<context>
    <name>IndexRangeText</name>
    <message>
        <source>&quot;%1&quot; is not a state number or a range such as 12-18.</source>
        <translation>«%1» no es un número de estado ni un intervalo como 12-18.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; has no last state.</source>
        <translation>El intervalo «%1» no tiene último estado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond the key&apos;s states: the states are numbered 1 to %2.</source>
        <translation>«%1» está más allá de los estados de la clave: los estados van numerados del 1 al %2.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; ends before it begins.</source>
        <translation>El intervalo «%1» termina antes de empezar.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>The picture of %1 x %2 pixels is larger than this program shows</source>
        <translation>La imagen de %1 x %2 píxeles es más grande de lo que muestra este programa</translation>
    </message>
    <message>
        <source>The progressive picture of %1 x %2 pixels needs more memory than this program gives a picture</source>
        <translation>La imagen progresiva de %1 x %2 píxeles necesita más memoria de la que este programa da a una imagen</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <translation>No hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>The picture cannot be decoded</source>
        <translation>No se puede decodificar la imagen</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>El archivo está vacío</translation>
    </message>
</context>
<context>
    <name>JpegHeader</name>
    <message>
        <source>Not a JPEG file: starts with %1 %2</source>
        <translation>No es un archivo JPEG: empieza por %1 %2</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>Final prematuro del archivo JPEG</translation>
    </message>
    <message>
        <source>Empty input file</source>
        <translation>Archivo de entrada vacío</translation>
    </message>
</context>
<context>
    <name>KeyCheck</name>
    <message>
        <source>is a directory</source>
        <translation>es un directorio</translation>
    </message>
    <message>
        <source>is larger than the %1 MB KivoWin reads</source>
        <translation>supera los %1 MB que lee KivoWin</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not a JPEG picture</source>
        <translation>no es una imagen JPEG</translation>
    </message>
    <message>
        <source>cannot be read as a JPEG picture: %1</source>
        <translation>no se puede leer como imagen JPEG: %1</translation>
    </message>
    <message>
        <source>has %1 pixels, more than the %2 million KivoWin shows</source>
        <translation>tiene %1 píxeles, más que los %2 millones que muestra KivoWin</translation>
    </message>
    <message>
        <source>is a progressive picture of %1 pixels, which needs more memory than KivoWin gives a picture</source>
        <translation>es una imagen progresiva de %1 píxeles, que necesita más memoria de la que KivoWin da a una imagen</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>taxon %1 (%2)</source>
        <translation>taxón %1 (%2)</translation>
    </message>
    <message>
        <source>state %1 (%2)</source>
        <translation>estado %1 (%2)</translation>
    </message>
    <message>
        <source>%1 begins with &quot;$&quot;; a short-name key is then read as a long-name one</source>
        <translation>%1 empieza por «$»; una clave de nombres cortos se lee entonces como una de nombres largos</translation>
    </message>
    <message>
        <source>%1 fills its whole %2-character record and may have been cut</source>
        <translation>%1 llena todo su registro de %2 caracteres y puede haberse cortado</translation>
    </message>
    <message>
        <source>%1 has the name of taxon %2</source>
        <translation>%1 tiene el nombre del taxón %2</translation>
    </message>
    <message>
        <source>%1 has the text of state %2</source>
        <translation>%1 tiene el texto del estado %2</translation>
    </message>
    <message>
        <source>%1, %2: code byte %3 is not one of + - * ? and reads as unknown</source>
        <translation>%1, %2: el byte de código %3 no es ninguno de + - * ? y se lee como desconocido</translation>
    </message>
    <message>
        <source>%1: no taxon&apos;s cell is known</source>
        <translation>%1: no se conoce la celda de ningún taxón</translation>
    </message>
    <message>
        <source>%1: no taxon has it</source>
        <translation>%1: ningún taxón lo tiene</translation>
    </message>
    <message>
        <source>%1: every taxon may have it</source>
        <translation>%1: todos los taxones pueden tenerlo</translation>
    </message>
    <message>
        <source>%1: no cell of it is known</source>
        <translation>%1: no se conoce ninguna de sus celdas</translation>
    </message>
    <message>
        <source>numeric character %1 (%2): no taxon&apos;s value is known</source>
        <translation>carácter numérico %1 (%2): no se conoce el valor de ningún taxón</translation>
    </message>
    <message>
        <source>%1 and %2: %3</source>
        <translation>%1 y %2: %3</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state separates</source>
        <translation>%1 pares más de taxones que ningún estado separa</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state or numeric character separates</source>
        <translation>%1 pares más de taxones que ningún estado ni carácter numérico separa</translation>
    </message>
    <message>
        <source>no state separates them</source>
        <translation>ningún estado los separa</translation>
    </message>
    <message>
        <source>no state or numeric character separates them</source>
        <translation>ningún estado ni carácter numérico los separa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>botón del índice «%1»</translation>
    </message>
    <message>
        <source>%1: index button &quot;%2&quot; lists no states</source>
        <translation>%1: el botón del índice «%2» no enumera ningún estado</translation>
    </message>
    <message>
        <source>%1: %2 is in no index button</source>
        <translation>%1: %2 no está en ningún botón del índice</translation>
    </message>
    <message>
        <source>%1: states %2-%3 are in no index button</source>
        <translation>%1: los estados %2-%3 no están en ningún botón del índice</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1: el archivo de notas «%2» no está en la carpeta de la clave</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is missing</source>
        <translation>%1: falta el archivo de notas «%2»</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; %3</source>
        <translation>%1: el archivo de notas «%2» %3</translation>
    </message>
    <message>
        <source>%1: picture &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1: la imagen «%2» no está en la carpeta de la clave</translation>
    </message>
    <message>
        <source>%1: neither %2 nor %3 exists</source>
        <translation>%1: no existe ni %2 ni %3</translation>
    </message>
    <message>
        <source>%1: picture %2 %3</source>
        <translation>%1: la imagen %2 %3</translation>
    </message>
    <message>
        <source>%1 ends with a partial record of %2 bytes</source>
        <translation>%1 termina con un registro incompleto de %2 bytes</translation>
    </message>
    <message>
        <source>%1 holds %2 records; %3 states of %4 taxa need %5</source>
        <translation>%1 contiene %2 registros; %3 estados de %4 taxones necesitan %5</translation>
    </message>
    <message>
        <source>%1 holds %2 records more than the counts use</source>
        <translation>%1 contiene %2 registros más de los que usan los recuentos</translation>
    </message>
    <message>
        <source>%1: %2; KivoEdit and the exports refuse it (a title file holds at most %3 KB)</source>
        <translation>%1: %2; KivoEdit y las exportaciones lo rechazan (un archivo de portada contiene como máximo %3 KB)</translation>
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
    <name>KeyCommands</name>
    <message>
        <source>Edit Title</source>
        <translation>Editar título</translation>
    </message>
    <message>
        <source>New Taxon</source>
        <translation>Nuevo taxón</translation>
    </message>
    <message>
        <source>New Character State</source>
        <translation>Nuevo estado de carácter</translation>
    </message>
    <message>
        <source>Rename Taxon</source>
        <translation>Renombrar taxón</translation>
    </message>
    <message>
        <source>Rename Character State</source>
        <translation>Renombrar estado de carácter</translation>
    </message>
    <message>
        <source>Delete Taxon</source>
        <translation>Eliminar taxón</translation>
    </message>
    <message>
        <source>Delete Character State</source>
        <translation>Eliminar estado de carácter</translation>
    </message>
    <message>
        <source>Move Taxon</source>
        <translation>Mover taxón</translation>
    </message>
    <message>
        <source>Move Character State</source>
        <translation>Mover estado de carácter</translation>
    </message>
    <message>
        <source>Paste Names</source>
        <translation>Pegar nombres</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>New Index</source>
        <translation>Nuevo índice</translation>
    </message>
    <message>
        <source>New Index from State Names</source>
        <translation>Nuevo índice a partir de los estados</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>Añadir botón</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Eliminar botón</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Mover botón</translation>
    </message>
    <message>
        <source>Move Group</source>
        <translation>Mover grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Rename Button</source>
        <translation>Renombrar botón</translation>
    </message>
    <message>
        <source>Set Button Picture</source>
        <translation>Fijar imagen del botón</translation>
    </message>
    <message>
        <source>Set Button States</source>
        <translation>Fijar estados del botón</translation>
    </message>
    <message>
        <source>Set Column Width</source>
        <translation>Fijar ancho de columna</translation>
    </message>
    <message>
        <source>New Numeric Character</source>
        <translation>Nuevo carácter numérico</translation>
    </message>
    <message>
        <source>Delete Numeric Character</source>
        <translation>Eliminar carácter numérico</translation>
    </message>
    <message>
        <source>Move Numeric Character</source>
        <translation>Mover carácter numérico</translation>
    </message>
    <message>
        <source>Rename Numeric Character</source>
        <translation>Renombrar carácter numérico</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Cambiar unidad</translation>
    </message>
    <message>
        <source>Change Kind</source>
        <translation>Cambiar tipo</translation>
    </message>
    <message>
        <source>Change Value</source>
        <translation>Cambiar valor</translation>
    </message>
</context>
<context>
    <name>KeyDocumentFiles</name>
    <message>
        <source>The numeric characters could not be read from %1: %2.

The key opens without them. Saving it without numeric characters leaves that file as it is.</source>
        <translation>No se pudieron leer los caracteres numéricos de %1: %2.

La clave se abre sin ellos. Guardarla sin caracteres numéricos deja ese archivo como está.</translation>
    </message>
</context>
<context>
    <name>KeyExports</name>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot; is missing; left out</source>
        <translation>taxón %1: falta el archivo de notas «%2»; omitido</translation>
    </message>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot;: %3; left out</source>
        <translation>taxón %1: el archivo de notas «%2»: %3; omitido</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is missing; left out</source>
        <translation>taxón %1: falta la imagen «%2»; omitida</translation>
    </message>
    <message>
        <source>%1 control characters that XML cannot hold became &quot;?&quot;</source>
        <translation>%1 caracteres de control que XML no puede contener se convirtieron en «?»</translation>
    </message>
    <message>
        <source>%1 numeric values of several ranges, with a middle value or inapplicable are written as SDD&apos;s measures hold them</source>
        <translation>%1 valores numéricos de varios intervalos, con un valor medio o inaplicables se escriben como los contienen las medidas de SDD</translation>
    </message>
    <message>
        <source>the taxa&apos;s %1 notes files and %2 pictures are not part of a DELTA data set; left out</source>
        <translation>los %1 archivos de notas y %2 imágenes de los taxones no forman parte de un conjunto de datos DELTA; omitidos</translation>
    </message>
    <message>
        <source>%1 numeric characters are not part of a standard NEXUS matrix; left out</source>
        <translation>%1 caracteres numéricos no forman parte de una matriz NEXUS estándar; omitidos</translation>
    </message>
</context>
<context>
    <name>KeyIndexFile</name>
    <message>
        <source>The index file %1 could not be read (%2). It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>No se pudo leer el archivo de índice %1 (%2). Se conserva como está y no se reescribe al guardar la clave.</translation>
    </message>
    <message>
        <source>The index file %1 cannot be edited here: it breaks the index format or its limits. It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>El archivo de índice %1 no se puede editar aquí: incumple el formato del índice o sus límites. Se conserva como está y no se reescribe al guardar la clave.</translation>
    </message>
    <message>
        <source>The index file %1 names states beyond the last state of the key. When the key is saved, those ranges are cut to the key&apos;s states.</source>
        <translation>El archivo de índice %1 nombra estados más allá del último estado de la clave. Al guardar la clave, esos intervalos se recortan a sus estados.</translation>
    </message>
</context>
<context>
    <name>KeyProblemKind</name>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>separates-nothing</source>
        <translation>no-separa-nada</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>par</translation>
    </message>
    <message>
        <source>index</source>
        <translation>índice</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>numeric</source>
        <translation>numérico</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamaño</translation>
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
    <name>KeySaveLock</name>
    <message>
        <source>another save of this key is under way and did not finish in time; nothing was written</source>
        <translation>otro guardado de esta clave está en curso y no terminó a tiempo; no se escribió nada</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the save&apos;s lock file is %1, which a save never uses; nothing was written (remove it and save again)</source>
        <translation>el archivo de bloqueo del guardado es %1, que un guardado nunca usa; no se escribió nada (elimínelo y guarde de nuevo)</translation>
    </message>
</context>
<context>
    <name>KeySession</name>
    <message>
        <source>This key has %1 taxa and %2 character states. </source>
        <translation>Esta clave tiene %1 taxones y %2 estados de carácter. </translation>
    </message>
    <message>
        <source>KivoEdit and KivoWin open keys of at most %1 taxa and %2 character states, so once saved this key could not be opened again.</source>
        <translation>KivoEdit y KivoWin abren claves de como máximo %1 taxones y %2 estados de carácter; una vez guardada, esta clave no se podría volver a abrir.</translation>
    </message>
    <message>
        <source>Save it anyway? Choose No to go back without saving.</source>
        <translation>¿Guardarla de todos modos? Elija No para volver sin guardar.</translation>
    </message>
    <message>
        <source>The index does not fit the limits of the index file:</source>
        <translation>El índice no cabe en los límites del archivo de índice:</translation>
    </message>
    <message>
        <source>Save the index cut to the limits (each button keeps its first 6 ranges, the index its first 201 buttons)? Choose No to go back without saving.</source>
        <translation>¿Guardar el índice recortado a los límites (cada botón conserva sus 6 primeros intervalos, el índice sus 201 primeros botones)? Elija No para volver sin guardar.</translation>
    </message>
    <message>
        <source>The key %1 has changed on disk since it was opened.</source>
        <translation>La clave %1 ha cambiado en el disco desde que se abrió.</translation>
    </message>
</context>
<context>
    <name>KeyTreePage</name>
    <message>
        <source>(missing)</source>
        <translation>(falta)</translation>
    </message>
    <message>
        <source>(not in the key&apos;s folder: the programs will not open it)</source>
        <translation>(fuera de la carpeta de la clave: los programas no lo abrirán)</translation>
    </message>
    <message>
        <source>(found once the key is saved in its folder)</source>
        <translation>(se encontrará al guardar la clave en su carpeta)</translation>
    </message>
    <message>
        <source>Scientific name: %1</source>
        <translation>Nombre científico: %1</translation>
    </message>
    <message>
        <source>Common name: %1</source>
        <translation>Nombre común: %1</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Notes file: %1</source>
        <translation>Archivo de notas: %1</translation>
    </message>
    <message>
        <source>A key needs at least one taxon, so the last taxon cannot be deleted.</source>
        <translation>Una clave necesita al menos un taxón, así que el último taxón no se puede eliminar.</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Taxones</translation>
    </message>
    <message>
        <source>A key needs at least one character state, so the last character state cannot be deleted.</source>
        <translation>Una clave necesita al menos un estado de carácter, así que el último no se puede eliminar.</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>Estados de carácter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last taxon.</source>
        <translation>La línea %1 de los nombres pegados queda después del último taxón.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last character state.</source>
        <translation>La línea %1 de los nombres pegados queda después del último estado de carácter.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>Mover «%1» al número (1 a %2):</translation>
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
    <name>MeasurementsModel</name>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Conocidos</translation>
    </message>
    <message>
        <source>Type a value (4.5) or a range (4-6); clear it to take the answer back</source>
        <translation>Escriba un valor (4.5) o un intervalo (4-6); bórrelo para retirar la respuesta</translation>
    </message>
    <message>
        <source>How many matching taxa have a known value</source>
        <translation>Cuántos taxones coincidentes tienen un valor conocido</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a value nor a range. Type a value such as 4.5 or a range such as 4-6.</source>
        <translation>%1: «%2» no es un valor ni un intervalo. Escriba un valor como 4.5 o un intervalo como 4-6.</translation>
    </message>
    <message>
        <source>%1: in &quot;%2&quot; the low end is above the high end. Type the lower number first, as in 4-6.</source>
        <translation>%1: en «%2» el extremo inferior supera al superior. Escriba primero el número menor, como en 4-6.</translation>
    </message>
    <message>
        <source>%1 is counted in whole numbers: &quot;%2&quot; has a fraction.</source>
        <translation>%1 se cuenta en números enteros: «%2» tiene decimales.</translation>
    </message>
</context>
<context>
    <name>MeasurementsWindow</name>
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Take back the answer of the highlighted character</source>
        <translation>Retirar la respuesta del carácter resaltado</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Conocidos</translation>
    </message>
</context>
<context>
    <name>NumericFile</name>
    <message>
        <source>it is not a KIVO numeric characters file</source>
        <translation>no es un archivo de caracteres numéricos de KIVO</translation>
    </message>
    <message>
        <source>more lines than the key has taxa</source>
        <translation>más líneas que taxones tiene la clave</translation>
    </message>
    <message>
        <source>the file ends before its counts</source>
        <translation>el archivo termina antes de sus recuentos</translation>
    </message>
    <message>
        <source>the counts cannot be read</source>
        <translation>no se pueden leer los recuentos</translation>
    </message>
    <message>
        <source>values for %1 taxa, but the key has %2</source>
        <translation>valores para %1 taxones, pero la clave tiene %2</translation>
    </message>
    <message>
        <source>the file ends before the last numeric character</source>
        <translation>el archivo termina antes del último carácter numérico</translation>
    </message>
    <message>
        <source>a numeric character needs a name, a unit and a kind</source>
        <translation>un carácter numérico necesita un nombre, una unidad y un tipo</translation>
    </message>
    <message>
        <source>the kind &quot;%1&quot; is neither integer nor real</source>
        <translation>el tipo «%1» no es ni entero ni real</translation>
    </message>
    <message>
        <source>the file ends before taxon %1</source>
        <translation>el archivo termina antes del taxón %1</translation>
    </message>
    <message>
        <source>%1 values for %2 numeric characters</source>
        <translation>%1 valores para %2 caracteres numéricos</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>a numeric character needs a name</source>
        <translation>un carácter numérico necesita un nombre</translation>
    </message>
    <message>
        <source>a name cannot hold a tab or a line break</source>
        <translation>un nombre no puede contener tabulaciones ni saltos de línea</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>un nombre de más de %1 caracteres</translation>
    </message>
    <message>
        <source>a unit cannot hold a tab or a line break</source>
        <translation>una unidad no puede contener tabulaciones ni saltos de línea</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
</context>
<context>
    <name>NumericGridModel</name>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
</context>
<context>
    <name>NumericPage</name>
    <message>
        <source>Ne&amp;w</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Add a numeric character after the current one</source>
        <translation>Añadir un carácter numérico tras el actual</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the current numeric character and its values</source>
        <translation>Eliminar el carácter numérico actual y sus valores</translation>
    </message>
    <message>
        <source>Move &amp;Back</source>
        <translation>&amp;Retroceder</translation>
    </message>
    <message>
        <source>Move the current numeric character one place back (Ctrl+Shift+Left)</source>
        <translation>Mover el carácter numérico actual un lugar atrás (Ctrl+Mayús+Izquierda)</translation>
    </message>
    <message>
        <source>Move &amp;On</source>
        <translation>&amp;Avanzar</translation>
    </message>
    <message>
        <source>Move the current numeric character one place on (Ctrl+Shift+Right)</source>
        <translation>Mover el carácter numérico actual un lugar adelante (Ctrl+Mayús+Derecha)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>N&amp;ombre:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>This key has no numeric characters. Choose New to add one.</source>
        <translation>Esta clave no tiene caracteres numéricos. Elija Nuevo para añadir uno.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>Mover «%1» al número (1 a %2):</translation>
    </message>
    <message>
        <source>The name holds a character that the key&apos;s files cannot store.</source>
        <translation>El nombre contiene un carácter que los archivos de la clave no pueden guardar.</translation>
    </message>
    <message>
        <source>The unit holds a character that the key&apos;s files cannot store.</source>
        <translation>La unidad contiene un carácter que los archivos de la clave no pueden guardar.</translation>
    </message>
    <message>
        <source>The key has no numeric characters to paste values into.</source>
        <translation>La clave no tiene caracteres numéricos en los que pegar valores.</translation>
    </message>
</context>
<context>
    <name>NumericPaste</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>There is no such column.</source>
        <translation>No existe esa columna.</translation>
    </message>
    <message>
        <source>There are no values to paste.</source>
        <translation>No hay valores para pegar.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>El bloque de %1 filas y %2 columnas no cabe: la fila %3 del bloque cae tras el último taxón.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last numeric character.</source>
        <translation>El bloque de %1 filas y %2 columnas no cabe: la columna %3 del bloque cae tras el último carácter numérico.</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;): %3</source>
        <translation>%1 («%2»): %3</translation>
    </message>
</context>
<context>
    <name>NumericValue</name>
    <message>
        <source>The value cannot be read: write a number or a range such as 4, 2-5 or (1-)2-5(-8), ranges joined by /, or - when the character does not apply</source>
        <translation>No se puede leer el valor: escriba un número o un intervalo como 4, 2-5 o (1-)2-5(-8), intervalos unidos por /, o - cuando el carácter no se aplica</translation>
    </message>
    <message>
        <source>The low end of a range is above its high end</source>
        <translation>El extremo inferior de un intervalo está por encima de su extremo superior</translation>
    </message>
    <message>
        <source>The middle value of a range lies outside the range</source>
        <translation>El valor medio de un intervalo está fuera del intervalo</translation>
    </message>
    <message>
        <source>An extreme lies inside its range: an extreme low must be below the range, an extreme high above it</source>
        <translation>Un extremo está dentro de su intervalo: un extremo inferior debe estar por debajo del intervalo y uno superior por encima</translation>
    </message>
    <message>
        <source>The character takes whole numbers only</source>
        <translation>El carácter solo admite números enteros</translation>
    </message>
</context>
<context>
    <name>PageEditing</name>
    <message>
        <source>Taxon name cannot be more than 80 text characters in length.</source>
        <translation>El nombre de un taxón no puede tener más de 80 caracteres.</translation>
    </message>
    <message>
        <source>Character state descriptions cannot be more than 80 text characters in length.</source>
        <translation>Las descripciones de estados de carácter no pueden tener más de 80 caracteres.</translation>
    </message>
</context>
<context>
    <name>PasteParser</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>There are no cells to paste.</source>
        <translation>No hay celdas para pegar.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a cell value</source>
        <translation>%1: «%2» no es un valor de celda</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>El bloque de %1 filas y %2 columnas no cabe: la fila %3 del bloque cae tras el último taxón.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last character state.</source>
        <translation>El bloque de %1 filas y %2 columnas no cabe: la columna %3 del bloque cae tras el último estado de carácter.</translation>
    </message>
</context>
<context>
    <name>PublishCommands</name>
    <message>
        <source>Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an HTML file &quot;%1.html&quot; and a javascript file &quot;%1.js&quot;.

These files are located in %2.

The page runs in a web browser together with the SLIKS program&apos;s main script, &quot;SLIKS-mainscript.js&quot;, which is not part of KIVO: copy it from SLIKS into the same folder before you open %1.html.</source>
        <translation>Conversión a SLIKS terminada.  La clave SLIKS convertida consta de dos archivos: un archivo HTML «%1.html» y un archivo JavaScript «%1.js».

Estos archivos están en %2.

La página funciona en un navegador web junto con el script principal del programa SLIKS, «SLIKS-mainscript.js», que no forma parte de KIVO: cópielo desde SLIKS a la misma carpeta antes de abrir %1.html.</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before converting it to SLIKS?</source>
        <translation>La clave %1 tiene cambios sin guardar.  ¿Guardarla antes de convertirla a SLIKS?</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before exporting it as a web key?</source>
        <translation>La clave %1 tiene cambios sin guardar.  ¿Guardarla antes de exportarla como clave web?</translation>
    </message>
    <message>
        <source>Export web key</source>
        <translation>Exportar clave web</translation>
    </message>
    <message>
        <source>Web page (index.html)</source>
        <translation>Página web (index.html)</translation>
    </message>
    <message>
        <source>The web key was written to %1.  Open its index.html in a web browser, or copy the folder to a phone or a web site.</source>
        <translation>La clave web se escribió en %1.  Abra su index.html en un navegador web, o copie la carpeta a un teléfono o a un sitio web.</translation>
    </message>
    <message>
        <source>Left out of it:</source>
        <translation>Quedó fuera:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>The folder %1 holds files that the web export did not write:</source>
        <translation>La carpeta %1 contiene archivos que la exportación web no escribió:</translation>
    </message>
    <message>
        <source>Replace the web key there?  Its page, scripts and the folder files/ are replaced whole (files/ is emptied); the other files are left alone.</source>
        <translation>¿Reemplazar la clave web que hay allí?  Su página, sus scripts y la carpeta files/ se reemplazan por completo (files/ se vacía); los demás archivos no se tocan.</translation>
    </message>
</context>
<context>
    <name>SddImport</name>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; in no namespace, not &quot;Datasets&quot; of &quot;%2&quot;</source>
        <translation>el documento no es SDD: su elemento raíz es «%1» sin espacio de nombres, no «Datasets» de «%2»</translation>
    </message>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; of the namespace &quot;%2&quot;, not &quot;Datasets&quot; of &quot;%3&quot;</source>
        <translation>el documento no es SDD: su elemento raíz es «%1» del espacio de nombres «%2», no «Datasets» de «%3»</translation>
    </message>
    <message>
        <source>coded description %1: the character &quot;%2&quot; does not exist; ignored</source>
        <translation>descripción codificada %1: el carácter «%2» no existe; ignorado</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; does not exist; ignored</source>
        <translation>descripción codificada %1, carácter «%2»: el estado «%3» no existe; ignorado</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; is not one of its states; ignored</source>
        <translation>descripción codificada %1, carácter «%2»: el estado «%3» no es uno de sus estados; ignorado</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;</source>
        <translation>carácter %1 «%2»</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sin etiqueta)</translation>
    </message>
    <message>
        <source>%1: no states; skipped</source>
        <translation>%1: sin estados; omitido</translation>
    </message>
    <message>
        <source>%1: %2 states, over the editor&apos;s limit of %3 states; skipped</source>
        <translation>%1: %2 estados, más allá del límite del editor de %3 estados; omitido</translation>
    </message>
    <message>
        <source>%1: the state id &quot;%2&quot; is used twice; the first is kept</source>
        <translation>%1: el identificador de estado «%2» se usa dos veces; se conserva el primero</translation>
    </message>
    <message>
        <source>%1: its name is shortened to &quot;%2&quot;</source>
        <translation>%1: su nombre se acorta a «%2»</translation>
    </message>
    <message>
        <source>%1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>%1: sus textos de estado se acortan a %2 caracteres, como «%3»</translation>
    </message>
    <message>
        <source>%1: over the %2 numeric characters an import keeps; skipped</source>
        <translation>%1: más allá de los %2 caracteres numéricos que conserva una importación; omitido</translation>
    </message>
    <message>
        <source>coded description %1, character %2: the value &quot;%3&quot; cannot be read (%4); left unknown</source>
        <translation>descripción codificada %1, carácter %2: no se puede leer el valor «%3» (%4); queda desconocido</translation>
    </message>
    <message>
        <source>coded description %1: the taxon name &quot;%2&quot; does not exist; named by its own label</source>
        <translation>descripción codificada %1: el nombre de taxón «%2» no existe; nombrada por su propia etiqueta</translation>
    </message>
    <message>
        <source>coded description %1: &quot;/&quot;, &quot;|&quot; and &quot;&gt;&quot; in its name became blanks</source>
        <translation>descripción codificada %1: «/», «|» y «&gt;» de su nombre pasaron a ser espacios</translation>
    </message>
    <message>
        <source>coded description %1: no name; named &quot;%2&quot;</source>
        <translation>descripción codificada %1: sin nombre; llamada «%2»</translation>
    </message>
    <message>
        <source>coded description %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>descripción codificada %1: el nombre de %2 caracteres se acorta a %3: «%4»</translation>
    </message>
    <message>
        <source>natural-language description %1: no coded description of its taxon; skipped</source>
        <translation>descripción en lenguaje natural %1: ninguna descripción codificada de su taxón; omitida</translation>
    </message>
    <message>
        <source>is not a file beside the SDD file</source>
        <translation>no es un archivo junto al archivo SDD</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>is not in the SDD file&apos;s folder</source>
        <translation>no está en la carpeta del archivo SDD</translation>
    </message>
    <message>
        <source>is not a JPEG file</source>
        <translation>no es un archivo JPEG</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; does not exist</source>
        <translation>taxón %1: el objeto multimedia «%2» no existe</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; %3; left out</source>
        <translation>taxón %1: el objeto multimedia «%2» %3; omitido</translation>
    </message>
    <message>
        <source>is not an image</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is one more than the one a taxon shows; left out</source>
        <translation>taxón %1: la imagen «%2» es una más que la única que muestra un taxón; omitida</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its picture; left out</source>
        <translation>taxón %1: su registro no tiene sitio para su imagen; omitida</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its notes; left out</source>
        <translation>taxón %1: su registro no tiene sitio para sus notas; omitidas</translation>
    </message>
    <message>
        <source>the document holds no dataset</source>
        <translation>el documento no contiene ningún conjunto de datos</translation>
    </message>
    <message>
        <source>the file holds %1 datasets; the first is imported</source>
        <translation>el archivo contiene %1 conjuntos de datos; se importa el primero</translation>
    </message>
    <message>
        <source>coded descriptions %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>descripciones codificadas %1 a %2: más allá del límite del editor de %3 taxones; omitidas</translation>
    </message>
    <message>
        <source>descriptive concepts: %1 skipped</source>
        <translation>conceptos descriptivos: %1 omitidos</translation>
    </message>
    <message>
        <source>taxon hierarchies: %1 skipped</source>
        <translation>jerarquías de taxones: %1 omitidas</translation>
    </message>
    <message>
        <source>identification keys: %1 skipped</source>
        <translation>claves de identificación: %1 omitidas</translation>
    </message>
    <message>
        <source>geographic areas: %1 skipped</source>
        <translation>áreas geográficas: %1 omitidas</translation>
    </message>
    <message>
        <source>specimens: %1 skipped</source>
        <translation>especímenes: %1 omitidos</translation>
    </message>
    <message>
        <source>agents: %1 skipped</source>
        <translation>agentes: %1 omitidos</translation>
    </message>
    <message>
        <source>publications: %1 skipped</source>
        <translation>publicaciones: %1 omitidas</translation>
    </message>
    <message>
        <source>states that refer to concept states: %1 skipped</source>
        <translation>estados que remiten a estados de concepto: %1 omitidos</translation>
    </message>
    <message>
        <source>character trees: %1 read for their dependency rules only; their grouping is not kept</source>
        <translation>árboles de caracteres: %1 leídos solo por sus reglas de dependencia; su agrupación no se conserva</translation>
    </message>
    <message>
        <source>%1 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1 caracteres no tienen forma Windows-1252 y se convirtieron en «?»</translation>
    </message>
    <message>
        <source>measures other than Min, Max, UMethLower, UMethUpper and Mean (N, SD and the like): %1 dropped</source>
        <translation>medidas distintas de Min, Max, UMethLower, UMethUpper y Mean (N, SD y similares): %1 descartadas</translation>
    </message>
    <message>
        <source>%1 texts of over %2 bytes were cut there</source>
        <translation>%1 textos de más de %2 bytes se cortaron ahí</translation>
    </message>
    <message>
        <source>not an SDD file: line %1, column %2: %3</source>
        <translation>no es un archivo SDD: línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>not an SDD file: %1</source>
        <translation>no es un archivo SDD: %1</translation>
    </message>
</context>
<context>
    <name>SliksExport</name>
    <message>
        <source>SLIKS holds the yes/no part of the key; the numeric characters of %1 are left out (%2).</source>
        <translation>SLIKS contiene la parte sí/no de la clave; se omiten los caracteres numéricos de %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric character %1.</source>
        <translation>
            <numerusform>SLIKS contiene la parte sí/no de la clave; omite el %n carácter numérico %1.</numerusform>
            <numerusform>SLIKS contiene la parte sí/no de la clave; omite los %n caracteres numéricos %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric characters %1.</source>
        <translation>
            <numerusform>SLIKS contiene la parte sí/no de la clave; omite el %n carácter numérico %1.</numerusform>
            <numerusform>SLIKS contiene la parte sí/no de la clave; omite los %n caracteres numéricos %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>a NUL byte (is the file UTF-16 without its byte order mark?)</source>
        <translation>un byte NUL (¿es el archivo UTF-16 sin su marca de orden de bytes?)</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>unas comillas que nunca se cierran</translation>
    </message>
    <message>
        <source>text after the closing quote</source>
        <translation>texto tras las comillas de cierre</translation>
    </message>
    <message>
        <source>no state text</source>
        <translation>sin texto de estado</translation>
    </message>
    <message>
        <source>the state text of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>el texto de estado de %1 caracteres se acorta a %2: «%3»</translation>
    </message>
    <message>
        <source>no taxon name</source>
        <translation>sin nombre de taxón</translation>
    </message>
    <message>
        <source>the taxon name of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>el nombre de taxón de %1 caracteres se acorta a %2: «%3»</translation>
    </message>
    <message>
        <source>a character with no Windows-1252 form</source>
        <translation>un carácter sin forma Windows-1252</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>the row ends here; its last cell is set to unknown (?)</source>
        <translation>la fila termina aquí; su última celda se pone como desconocida (?)</translation>
    </message>
    <message>
        <source>the row ends here; its last %1 cells are set to unknown (?)</source>
        <translation>la fila termina aquí; sus últimas %1 celdas se ponen como desconocidas (?)</translation>
    </message>
    <message>
        <source>no state texts in the first row</source>
        <translation>no hay textos de estado en la primera fila</translation>
    </message>
    <message>
        <source>more than %1 states</source>
        <translation>más de %1 estados</translation>
    </message>
    <message>
        <source>more than %1 numeric characters</source>
        <translation>más de %1 caracteres numéricos</translation>
    </message>
    <message>
        <source>a field beyond the last state</source>
        <translation>un campo más allá del último estado</translation>
    </message>
    <message>
        <source>more than %1 taxa</source>
        <translation>más de %1 taxones</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell (+ - * ?)</source>
        <translation>«%1» no es una celda (+ - * ?)</translation>
    </message>
    <message>
        <source>no taxa: no row after the state texts</source>
        <translation>sin taxones: ninguna fila tras los textos de estado</translation>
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
    <message>
        <source>Measurements</source>
        <translation>Medidas</translation>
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
    <name>TEngKivoKey</name>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found.</source>
        <translation>Lo sentimos, no se encontraron uno o más archivos KIVO de la clave %1.</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>No encontrados: </translation>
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
        <translation>Coincidentes</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Mostrar la ventana Taxones coincidentes</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discordancias</translation>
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
    <message>
        <source>&amp;Measurements</source>
        <translation>M&amp;edidas</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Display the Measurements window</source>
        <translation>Mostrar la ventana Medidas</translation>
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
    <name>TextCodec</name>
    <message>
        <source>The text holds the character %1, which a KIVO key cannot store: key files hold only the characters of the Windows-1252 (Western European) character set. The text was not changed.</source>
        <translation>El texto contiene el carácter %1, que una clave KIVO no puede guardar: los archivos de clave solo admiten los caracteres del juego Windows-1252 (Europa occidental). El texto no se modificó.</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>Acerca de KIVO</translation>
    </message>
    <message>
        <source>&lt;b&gt;The KIVO developers&lt;/b&gt;&lt;br&gt;The key editor of KIVO, the identification keys for floras&lt;br&gt;Copyright &amp;copy; 2026 The KIVO developers</source>
        <translation>&lt;b&gt;Los desarrolladores de KIVO&lt;/b&gt;&lt;br&gt;El editor de claves de KIVO, las claves de identificación para floras&lt;br&gt;Copyright &amp;copy; 2026 Los desarrolladores de KIVO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmCopyright</name>
    <message>
        <source>Copyright Notice</source>
        <translation>Aviso de derechos de autor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;SLIKS</source>
        <translation>&amp;SLIKS</translation>
    </message>
    <message>
        <source>&amp;Convert to SLIKS</source>
        <translation>&amp;Convertir a SLIKS</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Export &amp;web key...</source>
        <translation>Exportar clave &amp;web...</translation>
    </message>
    <message>
        <source>&amp;Import DELTA...</source>
        <translation>&amp;Importar DELTA...</translation>
    </message>
    <message>
        <source>&amp;Import spreadsheet...</source>
        <translation>Importar &amp;hoja de cálculo...</translation>
    </message>
    <message>
        <source>&amp;Export spreadsheet...</source>
        <translation>E&amp;xportar hoja de cálculo...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Data entry</source>
        <translation>Entrada de &amp;datos</translation>
    </message>
    <message>
        <source>By &amp;taxon</source>
        <translation>Por &amp;taxón</translation>
    </message>
    <message>
        <source>By &amp;character state</source>
        <translation>Por estado de &amp;carácter</translation>
    </message>
    <message>
        <source>&amp;Individually</source>
        <translation>&amp;Individualmente</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Check key</source>
        <translation>&amp;Comprobar clave</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Copyright...</source>
        <translation>&amp;Derechos de autor...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>KIVO Edit - %1</source>
        <translation>KIVO Edit - %1</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Import S&amp;DD...</source>
        <translation>Importar S&amp;DD...</translation>
    </message>
    <message>
        <source>Export SD&amp;D...</source>
        <translation>Exportar SD&amp;D...</translation>
    </message>
    <message>
        <source>Export DE&amp;LTA...</source>
        <translation>Exportar DE&amp;LTA...</translation>
    </message>
    <message>
        <source>Export &amp;NEXUS...</source>
        <translation>Exportar &amp;NEXUS...</translation>
    </message>
</context>
<context>
    <name>TfrmNewKeyDialog</name>
    <message>
        <source>New Key</source>
        <translation>Nueva clave</translation>
    </message>
    <message>
        <source>Initial number of taxa:</source>
        <translation>Número inicial de taxones:</translation>
    </message>
    <message>
        <source>Initial number of characters:</source>
        <translation>Número inicial de caracteres:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter number of taxa and characters or press &quot;Cancel&quot;.</source>
        <translation>Escriba el número de taxones y de caracteres o pulse «Cancelar».</translation>
    </message>
</context>
<context>
    <name>TfrmOneMoment</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>One moment, please, while the data matrix is being rearranged...</source>
        <translation>Un momento, por favor, mientras se reordena la matriz de datos...</translation>
    </message>
</context>
<context>
    <name>TreeItemDelegate</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
    <message>
        <source>The numeric characters of this key could not be read, so the key opens with its character states only.</source>
        <translation>No se pudieron leer los caracteres numéricos de esta clave, así que se abre solo con sus estados de carácter.</translation>
    </message>
</context>
<context>
    <name>WebKeyExport</name>
    <message>
        <source>holds files that the web export did not write</source>
        <translation>contiene archivos que la exportación web no escribió</translation>
    </message>
    <message>
        <source>is not in the key&apos;s folder</source>
        <translation>no está en la carpeta de la clave</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>picture %1</source>
        <translation>la imagen %1</translation>
    </message>
    <message>
        <source>%1: %2 %3; left out</source>
        <translation>%1: %2 %3; omitido</translation>
    </message>
    <message>
        <source>notes file &quot;%1&quot;</source>
        <translation>el archivo de notas «%1»</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>botón del índice «%1»</translation>
    </message>
    <message>
        <source>numeric file &quot;%1&quot;: %2; its characters left out</source>
        <translation>archivo numérico «%1»: %2; sus caracteres omitidos</translation>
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
    <name>kivokey</name>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>a KEY is needed</source>
        <translation>se necesita una KEY (clave)</translation>
    </message>
    <message>
        <source>no key name in %1</source>
        <translation>no hay nombre de clave en %1</translation>
    </message>
    <message>
        <source>KEY and %1 are needed</source>
        <translation>se necesitan KEY y %1</translation>
    </message>
    <message>
        <source>KEY [SCRIPT] is needed</source>
        <translation>se necesita KEY [SCRIPT]</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the key could not be opened: %1</source>
        <translation>no se pudo abrir la clave: %1</translation>
    </message>
    <message>
        <source>line %1 is not an operation: %2</source>
        <translation>la línea %1 no es una operación: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the key %1 has no index file</source>
        <translation>la clave %1 no tiene archivo de índice</translation>
    </message>
    <message>
        <source>the key has no taxon %1 (1 to %2, or a taxon&apos;s name)</source>
        <translation>la clave no tiene el taxón %1 (1 a %2, o el nombre de un taxón)</translation>
    </message>
    <message>
        <source>several taxa are named %1 (%2); give the number</source>
        <translation>varios taxones se llaman %1 (%2); indique el número</translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>no se encontraron problemas</translation>
    </message>
    <message numerus="yes">
        <source>%n problems found</source>
        <translation>
            <numerusform>%n problema encontrado</numerusform>
            <numerusform>%n problemas encontrados</numerusform>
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
        <translation>uso: kivokey ORDEN KEY [opciones]

KEY es la ruta de cualquier archivo de una clave (NAME.DES, .TAX, .CHR, .DAT o .IND).

  info KEY [--json]          taxones, estados, disposición de los taxones, registros por
                             estado, índice, y si KivoWin (10000) y KivoEdit (10000) abren la
                             clave; los caracteres numéricos, cuando la clave los tiene
  identify KEY [SCRIPT]      reproduce un guion de puntuación (archivo o entrada estándar) en
                             el motor; una línea JSON tras cada operación:
                               present N | absent N | cycle N | clear N | or | reset |
                               history FILE.HIS | delete N     (N desde 1; 0 = sin selección)
                               tolerance N      (errores de puntuación permitidos, 0 a 9; 0 al inicio)
                               unknowns-mismatch on|off  (una celda desconocida de un estado
                               puntuado cuenta como discordancia; off al inicio)
                               measure C V | measure C A-B | unmeasure C
                               (carácter numérico C desde 1; decimales con «.»; un segundo
                               measure reemplaza al primero)
                             cada línea da también &quot;best&quot;, los estados que vale la pena
                             puntuar a continuación, como [[estado, restantes si presente,
                             restantes si ausente], ...], y &quot;best_characters&quot;, los botones
                             del índice preguntados como una sola pregunta, como [[botón,
                             taxones restantes esperados], ...]; una clave con caracteres
                             numéricos añade &quot;measures&quot; ({&quot;C&quot;: [low, high]}) y
                             &quot;best_measures&quot; ([[C, taxones restantes esperados, corte], ...])
  compare KEY A B            los estados en que difieren los taxones A y B (uno presente, el
                             otro ausente), luego los desconocidos para uno de ellos, con el
                             texto de cada estado y ambas celdas; un taxón por número o por
                             nombre; los caracteres numéricos cuyos intervalos no se
                             solapan, luego los conocidos para un solo taxón
  describe KEY T             los estados presentes y variables del taxón T con sus textos,
                             bajo los títulos del índice cuando la clave tiene índice, y sus
                             valores numéricos conocidos tal como están escritos
  sliks KEY [--out DIR] [--date &quot;d mmm yyyy&quot;]
                             escribe NAME.js y NAME.html para SLIKS
  web KEY --out DIR          escribe la clave como una página web que funciona sin conexión
                             en un navegador: DIR/index.html, su reproductor, los datos y las
                             imágenes de la clave
  resave KEY NEWKEY.des      lee la clave como la abre KivoEdit y la guarda con un nombre
                             nuevo (también su archivo de índice)
  index KEY [--json]         el índice tal como lo lee KivoWin: grupos, botones, referencias
                             de imágenes y los estados de cada botón (desde 1)
  check KEY [--json]         informa de lo que está mal o es débil en una clave
  import-delta DIR OUT/NAME.des
                             crea una clave del conjunto de datos DELTA de DIR (specs,
                             chars, items): caracteres enteros y reales como caracteres
                             numéricos, caracteres de texto como notas; lo omitido va a
                             stderr
  import-csv FILE.csv|FILE.tsv OUT/NAME.des
                             crea una clave de una hoja de cálculo: textos de los estados en
                             la primera fila, nombres de los taxones en la primera columna,
                             celdas + - * ?; una columna titulada &quot;Name [real, unit]&quot; o
                             &quot;Name [integer]&quot; es numérica
  import-sdd FILE.xml OUT/NAME.des
                             crea una clave de un documento SDD (su primer conjunto de
                             datos); las imágenes JPEG locales junto a él y sus textos pasan
                             a ser las imágenes y notas de los taxones; lo omitido va a
                             stderr
  export-csv KEY OUT.csv     la matriz de la clave como hoja de cálculo (UTF-8, separada por
                             comas)
  export-sdd KEY OUT.xml     la clave como documento SDD 1.1: taxones, caracteres, celdas,
                             portada, notas e imágenes (direcciones relativas a él)
  export-delta KEY DIR       la clave como conjunto de datos DELTA: DIR/specs, chars e items
  export-nexus KEY OUT.nex   la matriz de la clave como bloque DATA de NEXUS (datos estándar)

Estado de salida: 0 éxito, 1 la comprobación encontró problemas, 2 error de uso o de archivo.
</translation>
    </message>
    <message>
        <source>the date must read &quot;d mmm yyyy&quot;, e.g. &quot;7 Mar 2026&quot;</source>
        <translation>la fecha debe escribirse «d mmm yyyy», p. ej. «7 Mar 2026»</translation>
    </message>
    <message>
        <source>KEY --out DIR is needed (and --replace to replace a web key in a folder of other files)</source>
        <translation>se necesita KEY --out DIR (y --replace para reemplazar una clave web en una carpeta con otros archivos)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>%1 holds files that the web export did not write:%2; nothing was written. Choose another folder, or give --replace to replace the web key there (its files/ is emptied, other files stay)</source>
        <translation>%1 contiene archivos que la exportación web no escribió:%2; no se escribió nada. Elija otra carpeta, o indique --replace para reemplazar allí la clave web (su files/ se vacía, los demás archivos se quedan)</translation>
    </message>
    <message>
        <source>KEY and NEWKEY.des are needed</source>
        <translation>se necesitan KEY y NEWKEY.des</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>index: %1</source>
        <translation>índice: %1</translation>
    </message>
    <message>
        <source>DIR and OUT/NAME.des are needed</source>
        <translation>se necesitan DIR y OUT/NAME.des</translation>
    </message>
    <message>
        <source>FILE.csv and OUT/NAME.des are needed</source>
        <translation>se necesitan FILE.csv y OUT/NAME.des</translation>
    </message>
    <message>
        <source>FILE.xml and OUT/NAME.des are needed</source>
        <translation>se necesitan FILE.xml y OUT/NAME.des</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>clave: %1</translation>
    </message>
    <message>
        <source>taxa: %1</source>
        <translation>taxones: %1</translation>
    </message>
    <message>
        <source>states: %1</source>
        <translation>estados: %1</translation>
    </message>
    <message>
        <source>taxon layout: %1</source>
        <translation>disposición de los taxones: %1</translation>
    </message>
    <message>
        <source>long-name</source>
        <translation>nombres largos</translation>
    </message>
    <message>
        <source>short-name</source>
        <translation>nombres cortos</translation>
    </message>
    <message>
        <source>records per state: %1</source>
        <translation>registros por estado: %1</translation>
    </message>
    <message>
        <source>index file: %1</source>
        <translation>archivo de índice: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>numeric characters: %1</source>
        <translation>caracteres numéricos: %1</translation>
    </message>
    <message>
        <source>numeric file: %1</source>
        <translation>archivo numérico: %1</translation>
    </message>
    <message>
        <source>opens it</source>
        <translation>la abre</translation>
    </message>
    <message>
        <source>refuses it</source>
        <translation>la rechaza</translation>
    </message>
    <message>
        <source>KivoWin (at most %1): %2</source>
        <translation>KivoWin (como máximo %1): %2</translation>
    </message>
    <message>
        <source>KivoEdit (at most %1): %2</source>
        <translation>KivoEdit (como máximo %1): %2</translation>
    </message>
    <message>
        <source>KEY and a taxon (number or name) are needed</source>
        <translation>se necesitan KEY y un taxón (número o nombre)</translation>
    </message>
    <message>
        <source>KEY and two taxa (numbers or names) are needed</source>
        <translation>se necesitan KEY y dos taxones (números o nombres)</translation>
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
<context>
    <name>platform::QtDialogs</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
</TS>
