<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>KeyCheckWindow</name>
    <message>
        <source>Check key</source>
        <translation>Verificar a chave</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>Verificar &amp;novamente</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nenhum problema encontrado.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 problema encontrado.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problemas encontrados.</translation>
    </message>
    <message>
        <source> Double-click a row to go to its place.</source>
        <translation> Clique duas vezes em uma linha para ir até o seu lugar.</translation>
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
        <translation>O novo idioma aparecerá na próxima vez que o programa for iniciado.</translation>
    </message>
</context>
</TS>
