<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
