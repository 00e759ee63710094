<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CharacterIndex</name>
    <message>
        <source>%1 needs %2 ranges of states; a button can have at most %3.</source>
        <translation>%1 precisa de %2 intervalos de estados; um botão pode ter no máximo %3.</translation>
    </message>
    <message>
        <source>The index has %1 buttons; it can have at most %2. Beyond the limit: %3.</source>
        <translation>O índice tem %1 botões; pode ter no máximo %2. Além do limite: %3.</translation>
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
        <translation>Erro ao recarregar a matriz de dados.</translation>
    </message>
</context>
<context>
    <name>DeltaImport</name>
    <message>
        <source>%1: &quot;%2&quot; cannot be read; ignored</source>
        <translation>%1: “%2” não pode ser lido; ignorado</translation>
    </message>
    <message>
        <source>%1: character %2 does not exist; ignored</source>
        <translation>%1: o caráter %2 não existe; ignorado</translation>
    </message>
    <message>
        <source>%1: a second heading for character %2; ignored</source>
        <translation>%1: um segundo título para o caráter %2; ignorado</translation>
    </message>
    <message>
        <source>no *NUMBER OF CHARACTERS with a number</source>
        <translation>não há *NUMBER OF CHARACTERS com um número</translation>
    </message>
    <message>
        <source>characters %1 to %2: beyond the %3 characters an import reads; skipped</source>
        <translation>caracteres %1 a %2: além dos %3 caracteres que uma importação lê; omitidos</translation>
    </message>
    <message>
        <source>chars: &quot;%1&quot; has no character number; ignored</source>
        <translation>chars: “%1” não tem número de caráter; ignorado</translation>
    </message>
    <message>
        <source>chars, character %1</source>
        <translation>chars, caráter %1</translation>
    </message>
    <message>
        <source>%1: listed again; ignored</source>
        <translation>%1: listado de novo; ignorado</translation>
    </message>
    <message>
        <source>%1: the text after state %2 cannot be read; ignored</source>
        <translation>%1: o texto após o estado %2 não pode ser lido; ignorado</translation>
    </message>
    <message>
        <source>%1: state %2 is out of order; ignored</source>
        <translation>%1: o estado %2 está fora de ordem; ignorado</translation>
    </message>
    <message>
        <source>no *CHARACTER LIST</source>
        <translation>não há *CHARACTER LIST</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>%1: no &quot;/&quot; ends its name; skipped</source>
        <translation>%1: nenhuma “/” termina seu nome; omitido</translation>
    </message>
    <message>
        <source>character %1, %2: the character does not exist; ignored</source>
        <translation>caráter %1, %2: o caráter não existe; ignorado</translation>
    </message>
    <message>
        <source>no *ITEM DESCRIPTIONS</source>
        <translation>não há *ITEM DESCRIPTIONS</translation>
    </message>
    <message>
        <source>an integer character</source>
        <translation>um caráter inteiro</translation>
    </message>
    <message>
        <source>a real character</source>
        <translation>um caráter real</translation>
    </message>
    <message>
        <source>a text character</source>
        <translation>um caráter de texto</translation>
    </message>
    <message>
        <source>a multistate character</source>
        <translation>um caráter multiestado</translation>
    </message>
    <message>
        <source>character %1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>caráter %1: seus textos de estado são encurtados para %2 caracteres, como “%3”</translation>
    </message>
    <message>
        <source>character %1: its name is shortened to &quot;%2&quot;</source>
        <translation>caráter %1: seu nome é encurtado para “%2”</translation>
    </message>
    <message>
        <source>(no feature)</source>
        <translation>(sem descrição)</translation>
    </message>
    <message>
        <source>character %1 %2: %3; skipped</source>
        <translation>caráter %1 %2: %3; omitido</translation>
    </message>
    <message>
        <source>over the %1 numeric characters an import keeps</source>
        <translation>além dos %1 caracteres numéricos que uma importação mantém</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;, item %3: the value &quot;%4&quot; cannot be read (%5); left unknown</source>
        <translation>caráter %1 “%2”, item %3: o valor “%4” não pode ser lido (%5); fica desconhecido</translation>
    </message>
    <message>
        <source>%1, not in the character list</source>
        <translation>%1, não está na lista de caracteres</translation>
    </message>
    <message>
        <source>character %1: not in the character list; skipped</source>
        <translation>caráter %1: não está na lista de caracteres; omitido</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; skipped</source>
        <translation>caráter %1: %2 estados listados mas %3 declarados; omitido</translation>
    </message>
    <message>
        <source>character %1: %2 states listed but %3 declared; the first %4 used</source>
        <translation>caráter %1: %2 estados listados mas %3 declarados; usados os %4 primeiros</translation>
    </message>
    <message>
        <source>over the editor&apos;s limit of %1 states</source>
        <translation>além do limite do editor de %1 estados</translation>
    </message>
    <message>
        <source>character %1: the implicit value %2 names no state; ignored</source>
        <translation>caráter %1: o valor implícito %2 não nomeia nenhum estado; ignorado</translation>
    </message>
    <message>
        <source>item %1: no name; named &quot;%2&quot;</source>
        <translation>item %1: sem nome; chamado “%2”</translation>
    </message>
    <message>
        <source>item %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>item %1: o nome de %2 caracteres é encurtado para %3: “%4”</translation>
    </message>
    <message>
        <source>character %1, item %2: the value &quot;%3&quot; cannot be read; ignored</source>
        <translation>caráter %1, item %2: o valor “%3” não pode ser lido; ignorado</translation>
    </message>
    <message>
        <source>character %1, item %2: state %3 does not exist; ignored</source>
        <translation>caráter %1, item %2: o estado %3 não existe; ignorado</translation>
    </message>
    <message>
        <source>character %1, item %2: the character does not exist; ignored</source>
        <translation>caráter %1, item %2: o caráter não existe; ignorado</translation>
    </message>
    <message>
        <source>character %1, item %2: recorded although character %3 makes it inapplicable; ignored</source>
        <translation>caráter %1, item %2: registrado embora o caráter %3 o torne inaplicável; ignorado</translation>
    </message>
    <message>
        <source>item %1: its name leaves no room in its record for its notes file; the notes are left out</source>
        <translation>item %1: seu nome não deixa espaço no registro para seu arquivo de notas; as notas ficam de fora</translation>
    </message>
    <message>
        <source>items %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>itens %1 a %2: além do limite do editor de %3 táxons; omitidos</translation>
    </message>
    <message>
        <source>%1: %2 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1: %2 caracteres não têm forma Windows-1252 e viraram “?”</translation>
    </message>
    <message>
        <source>not a DELTA file: %1</source>
        <translation>não é um arquivo DELTA: %1</translation>
    </message>
    <message>
        <source>index: characters %1 to %2: over the index file&apos;s limit of %3 buttons; no buttons</source>
        <translation>índice: caracteres %1 a %2: além do limite do arquivo de índice de %3 botões; sem botões</translation>
    </message>
    <message numerus="yes">
        <source>%n button</source>
        <translation>
            <numerusform>%n botão</numerusform>
            <numerusform>%n botões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n buttons</source>
        <translation>
            <numerusform>%n botão</numerusform>
            <numerusform>%n botões</numerusform>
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
        <translation>%1, um por caráter multiestado, em %2 de até %3 caracteres consecutivos</translation>
    </message>
    <message>
        <source>%1, one per multistate character, in %2 by the data set&apos;s character headings</source>
        <translation>%1, um por caráter multiestado, em %2 segundo os títulos de caracteres do conjunto de dados</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save changes to the %1 key?</source>
        <translation>Salvar as alterações da chave %1?</translation>
    </message>
    <message>
        <source>Open KIVO key</source>
        <translation>Abrir chave KIVO</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>Chaves KIVO (*.des)</translation>
    </message>
    <message>
        <source>The key could not be loaded.</source>
        <translation>Não foi possível carregar a chave.</translation>
    </message>
    <message>
        <source>KIVO key &apos;%1&apos; could not be opened.  Please check that the four main files (.des, .tax, .chr, and .dat) are present in the same folder.</source>
        <translation>Não foi possível abrir a chave KIVO “%1”.  Verifique se os quatro arquivos principais (.des, .tax, .chr e .dat) estão na mesma pasta.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?  Yes overwrites the key on disk, No saves this key under another name, Cancel leaves it unsaved.</source>
        <translation>Deseja sobrescrevê-la?  Sim sobrescreve a chave no disco, Não salva esta chave com outro nome, Cancelar a deixa sem salvar.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The key was not saved; its files on disk are as they were before.</source>
        <translation>A chave não foi salva; seus arquivos no disco continuam como estavam.</translation>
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
        <translation>variável</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Set the selected cells to:</source>
        <translation>Definir as células selecionadas como:</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Mover para...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy with &amp;names</source>
        <translation>Copiar com &amp;nomes</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Fill...</source>
        <translation>&amp;Preencher...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Select a taxon on the Taxa page, or a character state on the Character states page, to move it to another number.</source>
        <translation>Selecione um táxon na página Táxons, ou um estado de caráter na página Estados de caráter, para movê-lo para outro número.</translation>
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
        <translation>Táxons</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>Estados de caráter</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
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
        <translation>Conjunto de dados DELTA %1</translation>
    </message>
    <message>
        <source>Import spreadsheet</source>
        <translation>Importar planilha</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv *.tsv *.txt)</source>
        <translation>Planilhas (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Spreadsheet %1</source>
        <translation>Planilha %1</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Exportar planilha</translation>
    </message>
    <message>
        <source>Spreadsheet tables (*.csv)</source>
        <translation>Planilhas (*.csv)</translation>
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
        <translation>A exportação foi gravada. Ficou de fora:</translation>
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
        <translation>Arquivos NEXUS (*.nex)</translation>
    </message>
    <message>
        <source>Export DELTA: the folder for specs, chars and items</source>
        <translation>Exportar DELTA: a pasta para specs, chars e items</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is shorter than the key needs: it is cut short, or it is not a KIVO key file</source>
        <translation>O arquivo é mais curto do que a chave precisa: está cortado ou não é um arquivo de chave KIVO</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso está ocupado</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Número excessivo de níveis de links simbólicos</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Número excessivo de arquivos abertos</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Diretório não vazio</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Link inválido entre dispositivos</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo em uso</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Identificador de arquivo obsoleto</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nenhum resultado</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Localizar &amp;próximo</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Localizar &amp;anterior</translation>
    </message>
</context>
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>... and %1 more like it</source>
        <translation>... e mais %1 do mesmo tipo</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <source>Import report</source>
        <translation>Relatório de importação</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key.</source>
        <translation>%1: a chave foi aberta como uma chave nova, não salva.</translation>
    </message>
    <message>
        <source>%1: the key opened as a new, unsaved key with an index of %2.</source>
        <translation>%1: a chave foi aberta como uma chave nova, não salva, com um índice de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 thing was skipped or ignored:</source>
        <translation>
            <numerusform>%1 item foi omitido ou ignorado:</numerusform>
            <numerusform>%1 itens foram omitidos ou ignorados:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 things were skipped or ignored:</source>
        <translation>
            <numerusform>%1 item foi omitido ou ignorado:</numerusform>
            <numerusform>%1 itens foram omitidos ou ignorados:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IndexButtonsModel</name>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
</context>
<context>
    <name>IndexFile</name>
    <message>
        <source>the number of groups, the column width and the gap</source>
        <translation>o número de grupos, a largura da coluna e o espaço</translation>
    </message>
    <message>
        <source>line 1: a column width or gap over %1 units; %1 is used</source>
        <translation>linha 1: uma largura de coluna ou um espaço acima de %1 unidades; %1 é usado</translation>
    </message>
    <message>
        <source>line 1: %1 groups; only the first %2 are shown</source>
        <translation>linha 1: %1 grupos; só os %2 primeiros são mostrados</translation>
    </message>
    <message>
        <source>the caption of group %1</source>
        <translation>o título do grupo %1</translation>
    </message>
    <message>
        <source>the number of buttons of group %1</source>
        <translation>o número de botões do grupo %1</translation>
    </message>
    <message>
        <source>a button text</source>
        <translation>um texto de botão</translation>
    </message>
    <message>
        <source>the states of a button</source>
        <translation>os estados de um botão</translation>
    </message>
    <message>
        <source>the last state of a range</source>
        <translation>o último estado de um intervalo</translation>
    </message>
    <message>
        <source>%1 pairs of state numbers</source>
        <translation>%1 pares de números de estado</translation>
    </message>
    <message>
        <source>line %1: a button has %2 ranges; only the first %3 are used</source>
        <translation>linha %1: um botão tem %2 intervalos; só os %3 primeiros são usados</translation>
    </message>
    <message>
        <source>line %1: the range %2 to %3 reaches beyond the states 1 to %4 of the key</source>
        <translation>linha %1: o intervalo %2 a %3 vai além dos estados 1 a %4 da chave</translation>
    </message>
    <message>
        <source>the file ends where %1 should follow; the rest of the file is not used</source>
        <translation>o arquivo termina onde deveria seguir %1; o resto do arquivo não é usado</translation>
    </message>
    <message>
        <source>line %1: %2 expected; the rest of the file is not used</source>
        <translation>linha %1: esperava-se %2; o resto do arquivo não é usado</translation>
    </message>
    <message>
        <source>more than %1 buttons; only the first %1 are shown</source>
        <translation>mais de %1 botões; só os %1 primeiros são mostrados</translation>
    </message>
</context>
<context>
    <name>IndexPage</name>
    <message>
        <source>New index</source>
        <translation>Novo índice</translation>
    </message>
    <message>
        <source>New index from state names</source>
        <translation>Novo índice a partir dos estados</translation>
    </message>
    <message>
        <source>in one group</source>
        <translation>em um só grupo</translation>
    </message>
    <message>
        <source>a group per first word</source>
        <translation>um grupo por primeira palavra</translation>
    </message>
    <message>
        <source>in groups of 20 buttons</source>
        <translation>em grupos de 20 botões</translation>
    </message>
    <message>
        <source>How the buttons made from the state names are grouped</source>
        <translation>Como os botões criados a partir dos nomes dos estados são agrupados</translation>
    </message>
    <message>
        <source>Ctrl+Up and Ctrl+Down move the button, Ctrl+Left and Ctrl+Right its group; drag a button to move it to another place</source>
        <translation>Ctrl+Cima e Ctrl+Baixo movem o botão, Ctrl+Esquerda e Ctrl+Direita o seu grupo; arraste um botão para movê-lo para outro lugar</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Add button</source>
        <translation>Adicionar botão</translation>
    </message>
    <message>
        <source>Delete button</source>
        <translation>Excluir botão</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>12-18, 40</source>
        <translation>12-18, 40</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>(units of 6 pixels)</source>
        <translation>(unidades de 6 pixels)</translation>
    </message>
    <message>
        <source>Group caption</source>
        <translation>Título do grupo</translation>
    </message>
    <message>
        <source>Button text</source>
        <translation>Texto do botão</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Column width</source>
        <translation>Largura da coluna</translation>
    </message>
    <message>
        <source>States of the button</source>
        <translation>Estados do botão</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>This key has no index. Make one with &quot;New index&quot; or &quot;New index from state names&quot;.</source>
        <translation>Esta chave não tem índice. Crie um com “Novo índice” ou “Novo índice a partir dos estados”.</translation>
    </message>
    <message>
        <source>States in no button: %1</source>
        <translation>Estados sem botão: %1</translation>
    </message>
    <message>
        <source>No state text begins with a feature and a colon, as &quot;Leaf shape: ovate&quot; does, so no index was made.</source>
        <translation>Nenhum texto de estado começa com um caráter e dois-pontos, como “Forma da folha: ovada”; nenhum índice foi criado.</translation>
    </message>
    <message>
        <source>Replace the index with one made from the state names?</source>
        <translation>Substituir o índice por um criado a partir dos nomes dos estados?</translation>
    </message>
    <message>
        <source>A button text cannot hold &quot;|&quot;: in the index file the text after it is the button&apos;s picture reference. Type the picture in its own box.</source>
        <translation>O texto de um botão não pode conter “|”: no arquivo de índice, o texto depois dele é a referência de imagem do botão. Digite a imagem no seu próprio campo.</translation>
    </message>
</context>
<context>
    <name>IndexRangeText</name>
    <message>
        <source>&quot;%1&quot; is not a state number or a range such as 12-18.</source>
        <translation>“%1” não é um número de estado nem um intervalo como 12-18.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; has no last state.</source>
        <translation>O intervalo “%1” não tem último estado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is beyond the key&apos;s states: the states are numbered 1 to %2.</source>
        <translation>“%1” está além dos estados da chave: os estados são numerados de 1 a %2.</translation>
    </message>
    <message>
        <source>The range &quot;%1&quot; ends before it begins.</source>
        <translation>O intervalo “%1” termina antes de começar.</translation>
    </message>
</context>
<context>
    <name>JpegDecoder</name>
    <message>
        <source>The picture of %1 x %2 pixels is larger than this program shows</source>
        <translation>A imagem de %1 x %2 pixels é maior do que este programa mostra</translation>
    </message>
    <message>
        <source>The progressive picture of %1 x %2 pixels needs more memory than this program gives a picture</source>
        <translation>A imagem progressiva de %1 x %2 pixels precisa de mais memória do que este programa dá a uma imagem</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <translation>Memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>The picture cannot be decoded</source>
        <translation>A imagem não pode ser decodificada</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>O arquivo está vazio</translation>
    </message>
</context>
<context>
    <name>JpegHeader</name>
    <message>
        <source>Not a JPEG file: starts with %1 %2</source>
        <translation>Não é um arquivo JPEG: começa com %1 %2</translation>
    </message>
    <message>
        <source>Premature end of JPEG file</source>
        <translation>Fim prematuro do arquivo JPEG</translation>
    </message>
    <message>
        <source>Empty input file</source>
        <translation>Arquivo de entrada vazio</translation>
    </message>
</context>
<context>
    <name>KeyCheck</name>
    <message>
        <source>is a directory</source>
        <translation>é um diretório</translation>
    </message>
    <message>
        <source>is larger than the %1 MB KivoWin reads</source>
        <translation>é maior que os %1 MB que o KivoWin lê</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>is not a JPEG picture</source>
        <translation>não é uma imagem JPEG</translation>
    </message>
    <message>
        <source>cannot be read as a JPEG picture: %1</source>
        <translation>não pode ser lido como imagem JPEG: %1</translation>
    </message>
    <message>
        <source>has %1 pixels, more than the %2 million KivoWin shows</source>
        <translation>tem %1 pixels, mais que os %2 milhões que o KivoWin mostra</translation>
    </message>
    <message>
        <source>is a progressive picture of %1 pixels, which needs more memory than KivoWin gives a picture</source>
        <translation>é uma imagem progressiva de %1 pixels, que precisa de mais memória do que o KivoWin dá a uma imagem</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>taxon %1 (%2)</source>
        <translation>táxon %1 (%2)</translation>
    </message>
    <message>
        <source>state %1 (%2)</source>
        <translation>estado %1 (%2)</translation>
    </message>
    <message>
        <source>%1 begins with &quot;$&quot;; a short-name key is then read as a long-name one</source>
        <translation>%1 começa com “$”; uma chave de nomes curtos é então lida como uma de nomes longos</translation>
    </message>
    <message>
        <source>%1 fills its whole %2-character record and may have been cut</source>
        <translation>%1 preenche todo o seu registro de %2 caracteres e pode ter sido cortado</translation>
    </message>
    <message>
        <source>%1 has the name of taxon %2</source>
        <translation>%1 tem o nome do táxon %2</translation>
    </message>
    <message>
        <source>%1 has the text of state %2</source>
        <translation>%1 tem o texto do estado %2</translation>
    </message>
    <message>
        <source>%1, %2: code byte %3 is not one of + - * ? and reads as unknown</source>
        <translation>%1, %2: o byte de código %3 não é nenhum de + - * ? e é lido como desconhecido</translation>
    </message>
    <message>
        <source>%1: no taxon&apos;s cell is known</source>
        <translation>%1: nenhuma célula de táxon é conhecida</translation>
    </message>
    <message>
        <source>%1: no taxon has it</source>
        <translation>%1: nenhum táxon o tem</translation>
    </message>
    <message>
        <source>%1: every taxon may have it</source>
        <translation>%1: todos os táxons podem tê-lo</translation>
    </message>
    <message>
        <source>%1: no cell of it is known</source>
        <translation>%1: nenhuma de suas células é conhecida</translation>
    </message>
    <message>
        <source>numeric character %1 (%2): no taxon&apos;s value is known</source>
        <translation>caráter numérico %1 (%2): nenhum valor de táxon é conhecido</translation>
    </message>
    <message>
        <source>%1 and %2: %3</source>
        <translation>%1 e %2: %3</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state separates</source>
        <translation>mais %1 pares de táxons que nenhum estado separa</translation>
    </message>
    <message>
        <source>%1 more pairs of taxa that no state or numeric character separates</source>
        <translation>mais %1 pares de táxons que nenhum estado nem caráter numérico separa</translation>
    </message>
    <message>
        <source>no state separates them</source>
        <translation>nenhum estado os separa</translation>
    </message>
    <message>
        <source>no state or numeric character separates them</source>
        <translation>nenhum estado nem caráter numérico os separa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>botão do índice “%1”</translation>
    </message>
    <message>
        <source>%1: index button &quot;%2&quot; lists no states</source>
        <translation>%1: o botão do índice “%2” não lista nenhum estado</translation>
    </message>
    <message>
        <source>%1: %2 is in no index button</source>
        <translation>%1: %2 não está em nenhum botão do índice</translation>
    </message>
    <message>
        <source>%1: states %2-%3 are in no index button</source>
        <translation>%1: os estados %2-%3 não estão em nenhum botão do índice</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1: o arquivo de notas “%2” não está na pasta da chave</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; is missing</source>
        <translation>%1: o arquivo de notas “%2” está faltando</translation>
    </message>
    <message>
        <source>%1: notes file &quot;%2&quot; %3</source>
        <translation>%1: o arquivo de notas “%2” %3</translation>
    </message>
    <message>
        <source>%1: picture &quot;%2&quot; is not in the key&apos;s folder</source>
        <translation>%1: a imagem “%2” não está na pasta da chave</translation>
    </message>
    <message>
        <source>%1: neither %2 nor %3 exists</source>
        <translation>%1: não existe nem %2 nem %3</translation>
    </message>
    <message>
        <source>%1: picture %2 %3</source>
        <translation>%1: a imagem %2 %3</translation>
    </message>
    <message>
        <source>%1 ends with a partial record of %2 bytes</source>
        <translation>%1 termina com um registro incompleto de %2 bytes</translation>
    </message>
    <message>
        <source>%1 holds %2 records; %3 states of %4 taxa need %5</source>
        <translation>%1 contém %2 registros; %3 estados de %4 táxons precisam de %5</translation>
    </message>
    <message>
        <source>%1 holds %2 records more than the counts use</source>
        <translation>%1 contém %2 registros a mais do que as contagens usam</translation>
    </message>
    <message>
        <source>%1: %2; KivoEdit and the exports refuse it (a title file holds at most %3 KB)</source>
        <translation>%1: %2; o KivoEdit e as exportações o recusam (um arquivo de título contém no máximo %3 KB)</translation>
    </message>
</context>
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
    <name>KeyCommands</name>
    <message>
        <source>Edit Title</source>
        <translation>Editar título</translation>
    </message>
    <message>
        <source>New Taxon</source>
        <translation>Novo táxon</translation>
    </message>
    <message>
        <source>New Character State</source>
        <translation>Novo estado de caráter</translation>
    </message>
    <message>
        <source>Rename Taxon</source>
        <translation>Renomear táxon</translation>
    </message>
    <message>
        <source>Rename Character State</source>
        <translation>Renomear estado de caráter</translation>
    </message>
    <message>
        <source>Delete Taxon</source>
        <translation>Excluir táxon</translation>
    </message>
    <message>
        <source>Delete Character State</source>
        <translation>Excluir estado de caráter</translation>
    </message>
    <message>
        <source>Move Taxon</source>
        <translation>Mover táxon</translation>
    </message>
    <message>
        <source>Move Character State</source>
        <translation>Mover estado de caráter</translation>
    </message>
    <message>
        <source>Paste Names</source>
        <translation>Colar nomes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>New Index</source>
        <translation>Novo índice</translation>
    </message>
    <message>
        <source>New Index from State Names</source>
        <translation>Novo índice a partir dos estados</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Add Button</source>
        <translation>Adicionar botão</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Excluir botão</translation>
    </message>
    <message>
        <source>Move Button</source>
        <translation>Mover botão</translation>
    </message>
    <message>
        <source>Move Group</source>
        <translation>Mover grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Rename Button</source>
        <translation>Renomear botão</translation>
    </message>
    <message>
        <source>Set Button Picture</source>
        <translation>Definir imagem do botão</translation>
    </message>
    <message>
        <source>Set Button States</source>
        <translation>Definir estados do botão</translation>
    </message>
    <message>
        <source>Set Column Width</source>
        <translation>Definir largura da coluna</translation>
    </message>
    <message>
        <source>New Numeric Character</source>
        <translation>Novo caráter numérico</translation>
    </message>
    <message>
        <source>Delete Numeric Character</source>
        <translation>Excluir caráter numérico</translation>
    </message>
    <message>
        <source>Move Numeric Character</source>
        <translation>Mover caráter numérico</translation>
    </message>
    <message>
        <source>Rename Numeric Character</source>
        <translation>Renomear caráter numérico</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Alterar unidade</translation>
    </message>
    <message>
        <source>Change Kind</source>
        <translation>Alterar tipo</translation>
    </message>
    <message>
        <source>Change Value</source>
        <translation>Alterar valor</translation>
    </message>
</context>
<context>
    <name>KeyDocumentFiles</name>
    <message>
        <source>The numeric characters could not be read from %1: %2.

The key opens without them. Saving it without numeric characters leaves that file as it is.</source>
        <translation>Não foi possível ler os caracteres numéricos de %1: %2.

A chave abre sem eles. Salvá-la sem caracteres numéricos deixa esse arquivo como está.</translation>
    </message>
</context>
<context>
    <name>KeyExports</name>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot; is missing; left out</source>
        <translation>táxon %1: o arquivo de notas “%2” está faltando; deixado de fora</translation>
    </message>
    <message>
        <source>taxon %1: the notes file &quot;%2&quot;: %3; left out</source>
        <translation>táxon %1: o arquivo de notas “%2”: %3; deixado de fora</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is missing; left out</source>
        <translation>táxon %1: a imagem “%2” está faltando; deixada de fora</translation>
    </message>
    <message>
        <source>%1 control characters that XML cannot hold became &quot;?&quot;</source>
        <translation>%1 caracteres de controle que o XML não comporta viraram “?”</translation>
    </message>
    <message>
        <source>%1 numeric values of several ranges, with a middle value or inapplicable are written as SDD&apos;s measures hold them</source>
        <translation>%1 valores numéricos de vários intervalos, com valor médio ou inaplicáveis são gravados como as medidas do SDD os comportam</translation>
    </message>
    <message>
        <source>the taxa&apos;s %1 notes files and %2 pictures are not part of a DELTA data set; left out</source>
        <translation>os %1 arquivos de notas e %2 imagens dos táxons não fazem parte de um conjunto de dados DELTA; deixados de fora</translation>
    </message>
    <message>
        <source>%1 numeric characters are not part of a standard NEXUS matrix; left out</source>
        <translation>%1 caracteres numéricos não fazem parte de uma matriz NEXUS padrão; deixados de fora</translation>
    </message>
</context>
<context>
    <name>KeyIndexFile</name>
    <message>
        <source>The index file %1 could not be read (%2). It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>Não foi possível ler o arquivo de índice %1 (%2). Ele é mantido como está e não é regravado quando a chave é salva.</translation>
    </message>
    <message>
        <source>The index file %1 cannot be edited here: it breaks the index format or its limits. It is kept as it is and is not rewritten when the key is saved.</source>
        <translation>O arquivo de índice %1 não pode ser editado aqui: viola o formato do índice ou seus limites. Ele é mantido como está e não é regravado quando a chave é salva.</translation>
    </message>
    <message>
        <source>The index file %1 names states beyond the last state of the key. When the key is saved, those ranges are cut to the key&apos;s states.</source>
        <translation>O arquivo de índice %1 nomeia estados além do último estado da chave. Quando a chave é salva, esses intervalos são cortados aos estados da chave.</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>separates-nothing</source>
        <translation>não-separa-nada</translation>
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
        <translation>imagem</translation>
    </message>
    <message>
        <source>numeric</source>
        <translation>numérico</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamanho</translation>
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
        <translation>outro salvamento desta chave está em andamento e não terminou a tempo; nada foi gravado</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the save&apos;s lock file is %1, which a save never uses; nothing was written (remove it and save again)</source>
        <translation>o arquivo de trava do salvamento é %1, que um salvamento nunca usa; nada foi gravado (remova-o e salve de novo)</translation>
    </message>
</context>
<context>
    <name>KeySession</name>
    <message>
        <source>This key has %1 taxa and %2 character states. </source>
        <translation>Esta chave tem %1 táxons e %2 estados de caráter. </translation>
    </message>
    <message>
        <source>KivoEdit and KivoWin open keys of at most %1 taxa and %2 character states, so once saved this key could not be opened again.</source>
        <translation>O KivoEdit e o KivoWin abrem chaves de no máximo %1 táxons e %2 estados de caráter; uma vez salva, esta chave não poderia ser aberta de novo.</translation>
    </message>
    <message>
        <source>Save it anyway? Choose No to go back without saving.</source>
        <translation>Salvá-la mesmo assim? Escolha Não para voltar sem salvar.</translation>
    </message>
    <message>
        <source>The index does not fit the limits of the index file:</source>
        <translation>O índice não cabe nos limites do arquivo de índice:</translation>
    </message>
    <message>
        <source>Save the index cut to the limits (each button keeps its first 6 ranges, the index its first 201 buttons)? Choose No to go back without saving.</source>
        <translation>Salvar o índice cortado aos limites (cada botão mantém os seus 6 primeiros intervalos, o índice os seus 201 primeiros botões)? Escolha Não para voltar sem salvar.</translation>
    </message>
    <message>
        <source>The key %1 has changed on disk since it was opened.</source>
        <translation>A chave %1 mudou no disco desde que foi aberta.</translation>
    </message>
</context>
<context>
    <name>KeyTreePage</name>
    <message>
        <source>(missing)</source>
        <translation>(ausente)</translation>
    </message>
    <message>
        <source>(not in the key&apos;s folder: the programs will not open it)</source>
        <translation>(fora da pasta da chave: os programas não o abrirão)</translation>
    </message>
    <message>
        <source>(found once the key is saved in its folder)</source>
        <translation>(encontrado quando a chave for salva na sua pasta)</translation>
    </message>
    <message>
        <source>Scientific name: %1</source>
        <translation>Nome científico: %1</translation>
    </message>
    <message>
        <source>Common name: %1</source>
        <translation>Nome popular: %1</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>Notes file: %1</source>
        <translation>Arquivo de notas: %1</translation>
    </message>
    <message>
        <source>A key needs at least one taxon, so the last taxon cannot be deleted.</source>
        <translation>Uma chave precisa de pelo menos um táxon; por isso o último táxon não pode ser excluído.</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Táxons</translation>
    </message>
    <message>
        <source>A key needs at least one character state, so the last character state cannot be deleted.</source>
        <translation>Uma chave precisa de pelo menos um estado de caráter; por isso o último não pode ser excluído.</translation>
    </message>
    <message>
        <source>Character states</source>
        <translation>Estados de caráter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last taxon.</source>
        <translation>A linha %1 dos nomes colados fica depois do último táxon.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted names falls after the last character state.</source>
        <translation>A linha %1 dos nomes colados fica depois do último estado de caráter.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>Mover “%1” para o número (1 a %2):</translation>
    </message>
</context>
<context>
    <name>ListFindBar</name>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>Manage</name>
    <message>
        <source>You can only select unscored states while performing an &quot;Or.&quot;</source>
        <translation>Durante um “Ou” você só pode escolher estados não pontuados.</translation>
    </message>
    <message>
        <source>If more than about 10 taxa match in a large key, the Differentiating States function may require some time to complete.  Do you want to continue this operation?</source>
        <translation>Se mais de uns 10 táxons coincidirem em uma chave grande, a busca de estados diferenciais pode demorar.  Deseja continuar?</translation>
    </message>
    <message>
        <source>Calculating Mismatched States for large keys can require some time.  Do you want to continue this operation?</source>
        <translation>O cálculo dos estados discordantes pode demorar em chaves grandes.  Deseja continuar?</translation>
    </message>
    <message numerus="yes">
        <source>%n Taxon Matches</source>
        <translation>
            <numerusform>%n táxon coincide</numerusform>
            <numerusform>%n táxons coincidem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Taxa Match</source>
        <translation>
            <numerusform>%n táxon coincide</numerusform>
            <numerusform>%n táxons coincidem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error allowed</source>
        <translation>
            <numerusform>%n erro permitido</numerusform>
            <numerusform>%n erros permitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors allowed</source>
        <translation>
            <numerusform>%n erro permitido</numerusform>
            <numerusform>%n erros permitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown = mismatch</source>
        <translation>desconhecido = discordância</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Sorry, the initial working directory &quot;%1&quot; does not exist.</source>
        <translation>Desculpe, a pasta de trabalho inicial “%1” não existe.</translation>
    </message>
    <message>
        <source>Current default drive is invalid.  The default directory will be changed to /.</source>
        <translation>A unidade padrão é inválida.  A pasta padrão passa a ser /.</translation>
    </message>
    <message>
        <source>Sorry, &quot;%1&quot; does not name a KIVO key: give the path of its title file (NAME.DES).</source>
        <translation>Desculpe, “%1” não é uma chave KIVO: informe o caminho do seu arquivo de título (NOME.DES).</translation>
    </message>
</context>
<context>
    <name>MeasurementsModel</name>
    <message>
        <source>Character</source>
        <translation>Caráter</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Conhecidos</translation>
    </message>
    <message>
        <source>Type a value (4.5) or a range (4-6); clear it to take the answer back</source>
        <translation>Digite um valor (4.5) ou um intervalo (4-6); apague-o para retirar a resposta</translation>
    </message>
    <message>
        <source>How many matching taxa have a known value</source>
        <translation>Quantos táxons coincidentes têm um valor conhecido</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither a value nor a range. Type a value such as 4.5 or a range such as 4-6.</source>
        <translation>%1: &quot;%2&quot; não é um valor nem um intervalo. Digite um valor como 4.5 ou um intervalo como 4-6.</translation>
    </message>
    <message>
        <source>%1: in &quot;%2&quot; the low end is above the high end. Type the lower number first, as in 4-6.</source>
        <translation>%1: em &quot;%2&quot; o extremo inferior está acima do superior. Digite primeiro o número menor, como em 4-6.</translation>
    </message>
    <message>
        <source>%1 is counted in whole numbers: &quot;%2&quot; has a fraction.</source>
        <translation>%1 é contado em números inteiros: &quot;%2&quot; tem casas decimais.</translation>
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
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Take back the answer of the highlighted character</source>
        <translation>Retirar a resposta do caráter destacado</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Conhecidos</translation>
    </message>
</context>
<context>
    <name>NumericFile</name>
    <message>
        <source>it is not a KIVO numeric characters file</source>
        <translation>não é um arquivo de caracteres numéricos do KIVO</translation>
    </message>
    <message>
        <source>more lines than the key has taxa</source>
        <translation>mais linhas do que a chave tem táxons</translation>
    </message>
    <message>
        <source>the file ends before its counts</source>
        <translation>o arquivo termina antes de suas contagens</translation>
    </message>
    <message>
        <source>the counts cannot be read</source>
        <translation>as contagens não podem ser lidas</translation>
    </message>
    <message>
        <source>values for %1 taxa, but the key has %2</source>
        <translation>valores para %1 táxons, mas a chave tem %2</translation>
    </message>
    <message>
        <source>the file ends before the last numeric character</source>
        <translation>o arquivo termina antes do último caráter numérico</translation>
    </message>
    <message>
        <source>a numeric character needs a name, a unit and a kind</source>
        <translation>um caráter numérico precisa de um nome, uma unidade e um tipo</translation>
    </message>
    <message>
        <source>the kind &quot;%1&quot; is neither integer nor real</source>
        <translation>o tipo “%1” não é nem inteiro nem real</translation>
    </message>
    <message>
        <source>the file ends before taxon %1</source>
        <translation>o arquivo termina antes do táxon %1</translation>
    </message>
    <message>
        <source>%1 values for %2 numeric characters</source>
        <translation>%1 valores para %2 caracteres numéricos</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>a numeric character needs a name</source>
        <translation>um caráter numérico precisa de um nome</translation>
    </message>
    <message>
        <source>a name cannot hold a tab or a line break</source>
        <translation>um nome não pode conter tabulação nem quebra de linha</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>um nome com mais de %1 caracteres</translation>
    </message>
    <message>
        <source>a unit cannot hold a tab or a line break</source>
        <translation>uma unidade não pode conter tabulação nem quebra de linha</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
</context>
<context>
    <name>NumericGridModel</name>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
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
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Add a numeric character after the current one</source>
        <translation>Adicionar um caráter numérico após o atual</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Delete the current numeric character and its values</source>
        <translation>Excluir o caráter numérico atual e seus valores</translation>
    </message>
    <message>
        <source>Move &amp;Back</source>
        <translation>&amp;Recuar</translation>
    </message>
    <message>
        <source>Move the current numeric character one place back (Ctrl+Shift+Left)</source>
        <translation>Mover o caráter numérico atual uma posição para trás (Ctrl+Shift+Esquerda)</translation>
    </message>
    <message>
        <source>Move &amp;On</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Move the current numeric character one place on (Ctrl+Shift+Right)</source>
        <translation>Mover o caráter numérico atual uma posição para a frente (Ctrl+Shift+Direita)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>N&amp;ome:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unidade:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>This key has no numeric characters. Choose New to add one.</source>
        <translation>Esta chave não tem caracteres numéricos. Escolha Novo para adicionar um.</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Move “%1” to number (1 to %2):</source>
        <translation>Mover “%1” para o número (1 a %2):</translation>
    </message>
    <message>
        <source>The name holds a character that the key&apos;s files cannot store.</source>
        <translation>O nome contém um caractere que os arquivos da chave não podem guardar.</translation>
    </message>
    <message>
        <source>The unit holds a character that the key&apos;s files cannot store.</source>
        <translation>A unidade contém um caractere que os arquivos da chave não podem guardar.</translation>
    </message>
    <message>
        <source>The key has no numeric characters to paste values into.</source>
        <translation>A chave não tem caracteres numéricos nos quais colar valores.</translation>
    </message>
</context>
<context>
    <name>NumericPaste</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>There is no such column.</source>
        <translation>Essa coluna não existe.</translation>
    </message>
    <message>
        <source>There are no values to paste.</source>
        <translation>Não há valores para colar.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>O bloco de %1 linhas e %2 colunas não cabe: a linha %3 do bloco cai depois do último táxon.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last numeric character.</source>
        <translation>O bloco de %1 linhas e %2 colunas não cabe: a coluna %3 do bloco cai depois do último caráter numérico.</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;): %3</source>
        <translation>%1 (“%2”): %3</translation>
    </message>
</context>
<context>
    <name>NumericValue</name>
    <message>
        <source>The value cannot be read: write a number or a range such as 4, 2-5 or (1-)2-5(-8), ranges joined by /, or - when the character does not apply</source>
        <translation>O valor não pode ser lido: escreva um número ou um intervalo como 4, 2-5 ou (1-)2-5(-8), intervalos unidos por /, ou - quando o caráter não se aplica</translation>
    </message>
    <message>
        <source>The low end of a range is above its high end</source>
        <translation>O limite inferior de um intervalo está acima do limite superior</translation>
    </message>
    <message>
        <source>The middle value of a range lies outside the range</source>
        <translation>O valor médio de um intervalo está fora do intervalo</translation>
    </message>
    <message>
        <source>An extreme lies inside its range: an extreme low must be below the range, an extreme high above it</source>
        <translation>Um extremo está dentro do seu intervalo: um extremo inferior deve ficar abaixo do intervalo e um superior acima</translation>
    </message>
    <message>
        <source>The character takes whole numbers only</source>
        <translation>O caráter aceita apenas números inteiros</translation>
    </message>
</context>
<context>
    <name>PageEditing</name>
    <message>
        <source>Taxon name cannot be more than 80 text characters in length.</source>
        <translation>O nome de um táxon não pode ter mais de 80 caracteres.</translation>
    </message>
    <message>
        <source>Character state descriptions cannot be more than 80 text characters in length.</source>
        <translation>As descrições de estados de caráter não podem ter mais de 80 caracteres.</translation>
    </message>
</context>
<context>
    <name>PasteParser</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>There are no cells to paste.</source>
        <translation>Não há células para colar.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a cell value</source>
        <translation>%1: “%2” não é um valor de célula</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: row %3 of the block falls after the last taxon.</source>
        <translation>O bloco de %1 linhas e %2 colunas não cabe: a linha %3 do bloco cai depois do último táxon.</translation>
    </message>
    <message>
        <source>The block of %1 rows and %2 columns does not fit: column %3 of the block falls after the last character state.</source>
        <translation>O bloco de %1 linhas e %2 colunas não cabe: a coluna %3 do bloco cai depois do último estado de caráter.</translation>
    </message>
</context>
<context>
    <name>PublishCommands</name>
    <message>
        <source>Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an HTML file &quot;%1.html&quot; and a javascript file &quot;%1.js&quot;.

These files are located in %2.

The page runs in a web browser together with the SLIKS program&apos;s main script, &quot;SLIKS-mainscript.js&quot;, which is not part of KIVO: copy it from SLIKS into the same folder before you open %1.html.</source>
        <translation>Conversão para SLIKS concluída.  A chave SLIKS convertida tem dois arquivos: um arquivo HTML “%1.html” e um arquivo JavaScript “%1.js”.

Esses arquivos estão em %2.

A página funciona em um navegador web junto com o script principal do programa SLIKS, “SLIKS-mainscript.js”, que não faz parte do KIVO: copie-o do SLIKS para a mesma pasta antes de abrir %1.html.</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before converting it to SLIKS?</source>
        <translation>A chave %1 tem alterações não salvas.  Salvá-la antes de convertê-la para SLIKS?</translation>
    </message>
    <message>
        <source>The %1 key has changes that are not saved.  Save it before exporting it as a web key?</source>
        <translation>A chave %1 tem alterações não salvas.  Salvá-la antes de exportá-la como chave web?</translation>
    </message>
    <message>
        <source>Export web key</source>
        <translation>Exportar chave web</translation>
    </message>
    <message>
        <source>Web page (index.html)</source>
        <translation>Página web (index.html)</translation>
    </message>
    <message>
        <source>The web key was written to %1.  Open its index.html in a web browser, or copy the folder to a phone or a web site.</source>
        <translation>A chave web foi gravada em %1.  Abra o seu index.html em um navegador web, ou copie a pasta para um celular ou um site.</translation>
    </message>
    <message>
        <source>Left out of it:</source>
        <translation>Ficou de fora:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>The folder %1 holds files that the web export did not write:</source>
        <translation>A pasta %1 contém arquivos que a exportação web não gravou:</translation>
    </message>
    <message>
        <source>Replace the web key there?  Its page, scripts and the folder files/ are replaced whole (files/ is emptied); the other files are left alone.</source>
        <translation>Substituir a chave web que está lá?  Sua página, seus scripts e a pasta files/ são substituídos por inteiro (files/ é esvaziada); os demais arquivos ficam como estão.</translation>
    </message>
</context>
<context>
    <name>SddImport</name>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; in no namespace, not &quot;Datasets&quot; of &quot;%2&quot;</source>
        <translation>o documento não é SDD: seu elemento raiz é “%1” sem espaço de nomes, não “Datasets” de “%2”</translation>
    </message>
    <message>
        <source>the document is not SDD: its root element is &quot;%1&quot; of the namespace &quot;%2&quot;, not &quot;Datasets&quot; of &quot;%3&quot;</source>
        <translation>o documento não é SDD: seu elemento raiz é “%1” do espaço de nomes “%2”, não “Datasets” de “%3”</translation>
    </message>
    <message>
        <source>coded description %1: the character &quot;%2&quot; does not exist; ignored</source>
        <translation>descrição codificada %1: o caráter “%2” não existe; ignorado</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; does not exist; ignored</source>
        <translation>descrição codificada %1, caráter “%2”: o estado “%3” não existe; ignorado</translation>
    </message>
    <message>
        <source>coded description %1, character &quot;%2&quot;: the state &quot;%3&quot; is not one of its states; ignored</source>
        <translation>descrição codificada %1, caráter “%2”: o estado “%3” não é um de seus estados; ignorado</translation>
    </message>
    <message>
        <source>character %1 &quot;%2&quot;</source>
        <translation>caráter %1 “%2”</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sem rótulo)</translation>
    </message>
    <message>
        <source>%1: no states; skipped</source>
        <translation>%1: sem estados; omitido</translation>
    </message>
    <message>
        <source>%1: %2 states, over the editor&apos;s limit of %3 states; skipped</source>
        <translation>%1: %2 estados, além do limite do editor de %3 estados; omitido</translation>
    </message>
    <message>
        <source>%1: the state id &quot;%2&quot; is used twice; the first is kept</source>
        <translation>%1: o identificador de estado “%2” é usado duas vezes; o primeiro é mantido</translation>
    </message>
    <message>
        <source>%1: its name is shortened to &quot;%2&quot;</source>
        <translation>%1: seu nome é encurtado para “%2”</translation>
    </message>
    <message>
        <source>%1: its state texts are shortened to %2 characters, as &quot;%3&quot;</source>
        <translation>%1: seus textos de estado são encurtados para %2 caracteres, como “%3”</translation>
    </message>
    <message>
        <source>%1: over the %2 numeric characters an import keeps; skipped</source>
        <translation>%1: além dos %2 caracteres numéricos que uma importação mantém; omitido</translation>
    </message>
    <message>
        <source>coded description %1, character %2: the value &quot;%3&quot; cannot be read (%4); left unknown</source>
        <translation>descrição codificada %1, caráter %2: o valor “%3” não pode ser lido (%4); fica desconhecido</translation>
    </message>
    <message>
        <source>coded description %1: the taxon name &quot;%2&quot; does not exist; named by its own label</source>
        <translation>descrição codificada %1: o nome de táxon “%2” não existe; nomeada pelo próprio rótulo</translation>
    </message>
    <message>
        <source>coded description %1: &quot;/&quot;, &quot;|&quot; and &quot;&gt;&quot; in its name became blanks</source>
        <translation>descrição codificada %1: “/”, “|” e “&gt;” no seu nome viraram espaços</translation>
    </message>
    <message>
        <source>coded description %1: no name; named &quot;%2&quot;</source>
        <translation>descrição codificada %1: sem nome; chamada “%2”</translation>
    </message>
    <message>
        <source>coded description %1: the name of %2 characters is shortened to %3: &quot;%4&quot;</source>
        <translation>descrição codificada %1: o nome de %2 caracteres é encurtado para %3: “%4”</translation>
    </message>
    <message>
        <source>natural-language description %1: no coded description of its taxon; skipped</source>
        <translation>descrição em linguagem natural %1: nenhuma descrição codificada do seu táxon; omitida</translation>
    </message>
    <message>
        <source>is not a file beside the SDD file</source>
        <translation>não é um arquivo ao lado do arquivo SDD</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>está faltando</translation>
    </message>
    <message>
        <source>is not in the SDD file&apos;s folder</source>
        <translation>não está na pasta do arquivo SDD</translation>
    </message>
    <message>
        <source>is not a JPEG file</source>
        <translation>não é um arquivo JPEG</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; does not exist</source>
        <translation>táxon %1: o objeto de mídia “%2” não existe</translation>
    </message>
    <message>
        <source>taxon %1: the media object &quot;%2&quot; %3; left out</source>
        <translation>táxon %1: o objeto de mídia “%2” %3; deixado de fora</translation>
    </message>
    <message>
        <source>is not an image</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>taxon %1: the picture &quot;%2&quot; is one more than the one a taxon shows; left out</source>
        <translation>táxon %1: a imagem “%2” é uma a mais que a única que um táxon mostra; deixada de fora</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its picture; left out</source>
        <translation>táxon %1: seu registro não tem espaço para sua imagem; deixada de fora</translation>
    </message>
    <message>
        <source>taxon %1: its record has no room for its notes; left out</source>
        <translation>táxon %1: seu registro não tem espaço para suas notas; deixadas de fora</translation>
    </message>
    <message>
        <source>the document holds no dataset</source>
        <translation>o documento não contém nenhum conjunto de dados</translation>
    </message>
    <message>
        <source>the file holds %1 datasets; the first is imported</source>
        <translation>o arquivo contém %1 conjuntos de dados; o primeiro é importado</translation>
    </message>
    <message>
        <source>coded descriptions %1 to %2: over the editor&apos;s limit of %3 taxa; skipped</source>
        <translation>descrições codificadas %1 a %2: além do limite do editor de %3 táxons; omitidas</translation>
    </message>
    <message>
        <source>descriptive concepts: %1 skipped</source>
        <translation>conceitos descritivos: %1 omitidos</translation>
    </message>
    <message>
        <source>taxon hierarchies: %1 skipped</source>
        <translation>hierarquias de táxons: %1 omitidas</translation>
    </message>
    <message>
        <source>identification keys: %1 skipped</source>
        <translation>chaves de identificação: %1 omitidas</translation>
    </message>
    <message>
        <source>geographic areas: %1 skipped</source>
        <translation>áreas geográficas: %1 omitidas</translation>
    </message>
    <message>
        <source>specimens: %1 skipped</source>
        <translation>espécimes: %1 omitidos</translation>
    </message>
    <message>
        <source>agents: %1 skipped</source>
        <translation>agentes: %1 omitidos</translation>
    </message>
    <message>
        <source>publications: %1 skipped</source>
        <translation>publicações: %1 omitidas</translation>
    </message>
    <message>
        <source>states that refer to concept states: %1 skipped</source>
        <translation>estados que remetem a estados de conceito: %1 omitidos</translation>
    </message>
    <message>
        <source>character trees: %1 read for their dependency rules only; their grouping is not kept</source>
        <translation>árvores de caracteres: %1 lidas só por suas regras de dependência; seu agrupamento não é mantido</translation>
    </message>
    <message>
        <source>%1 characters have no Windows-1252 form and became &quot;?&quot;</source>
        <translation>%1 caracteres não têm forma Windows-1252 e viraram “?”</translation>
    </message>
    <message>
        <source>measures other than Min, Max, UMethLower, UMethUpper and Mean (N, SD and the like): %1 dropped</source>
        <translation>medidas além de Min, Max, UMethLower, UMethUpper e Mean (N, SD e afins): %1 descartadas</translation>
    </message>
    <message>
        <source>%1 texts of over %2 bytes were cut there</source>
        <translation>%1 textos com mais de %2 bytes foram cortados ali</translation>
    </message>
    <message>
        <source>not an SDD file: line %1, column %2: %3</source>
        <translation>não é um arquivo SDD: linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>not an SDD file: %1</source>
        <translation>não é um arquivo SDD: %1</translation>
    </message>
</context>
<context>
    <name>SliksExport</name>
    <message>
        <source>SLIKS holds the yes/no part of the key; the numeric characters of %1 are left out (%2).</source>
        <translation>O SLIKS comporta a parte sim/não da chave; os caracteres numéricos de %1 ficam de fora (%2).</translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric character %1.</source>
        <translation>
            <numerusform>O SLIKS comporta a parte sim/não da chave; deixa de fora o %n caráter numérico %1.</numerusform>
            <numerusform>O SLIKS comporta a parte sim/não da chave; deixa de fora os %n caracteres numéricos %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SLIKS holds the yes/no part of the key; it leaves out the %n numeric characters %1.</source>
        <translation>
            <numerusform>O SLIKS comporta a parte sim/não da chave; deixa de fora o %n caráter numérico %1.</numerusform>
            <numerusform>O SLIKS comporta a parte sim/não da chave; deixa de fora os %n caracteres numéricos %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>a NUL byte (is the file UTF-16 without its byte order mark?)</source>
        <translation>um byte NUL (o arquivo é UTF-16 sem sua marca de ordem de bytes?)</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>aspas que nunca se fecham</translation>
    </message>
    <message>
        <source>text after the closing quote</source>
        <translation>texto depois das aspas de fechamento</translation>
    </message>
    <message>
        <source>no state text</source>
        <translation>sem texto de estado</translation>
    </message>
    <message>
        <source>the state text of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>o texto de estado de %1 caracteres é encurtado para %2: “%3”</translation>
    </message>
    <message>
        <source>no taxon name</source>
        <translation>sem nome de táxon</translation>
    </message>
    <message>
        <source>the taxon name of %1 characters is shortened to %2: &quot;%3&quot;</source>
        <translation>o nome de táxon de %1 caracteres é encurtado para %2: “%3”</translation>
    </message>
    <message>
        <source>a character with no Windows-1252 form</source>
        <translation>um caractere sem forma Windows-1252</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>the row ends here; its last cell is set to unknown (?)</source>
        <translation>a linha termina aqui; sua última célula fica desconhecida (?)</translation>
    </message>
    <message>
        <source>the row ends here; its last %1 cells are set to unknown (?)</source>
        <translation>a linha termina aqui; suas últimas %1 células ficam desconhecidas (?)</translation>
    </message>
    <message>
        <source>no state texts in the first row</source>
        <translation>não há textos de estado na primeira linha</translation>
    </message>
    <message>
        <source>more than %1 states</source>
        <translation>mais de %1 estados</translation>
    </message>
    <message>
        <source>more than %1 numeric characters</source>
        <translation>mais de %1 caracteres numéricos</translation>
    </message>
    <message>
        <source>a field beyond the last state</source>
        <translation>um campo além do último estado</translation>
    </message>
    <message>
        <source>more than %1 taxa</source>
        <translation>mais de %1 táxons</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a cell (+ - * ?)</source>
        <translation>“%1” não é uma célula (+ - * ?)</translation>
    </message>
    <message>
        <source>no taxa: no row after the state texts</source>
        <translation>sem táxons: nenhuma linha depois dos textos de estado</translation>
    </message>
</context>
<context>
    <name>StateFinderDialog</name>
    <message>
        <source>Find State</source>
        <translation>Localizar estado</translation>
    </message>
    <message>
        <source>Words of the state</source>
        <translation>Palavras do estado</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>Sobre o KIVO</translation>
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
        <translation>Estados de caráter ativos</translation>
    </message>
</context>
<context>
    <name>TCharBest</name>
    <message>
        <source>Best Character States</source>
        <translation>Melhores estados de caráter</translation>
    </message>
    <message>
        <source>yes %1 · no %2</source>
        <translation>sim %1 · não %2</translation>
    </message>
    <message>
        <source>%1 (%2 states) · about %3 left</source>
        <translation>%1 (%2 estados) · restam cerca de %3</translation>
    </message>
</context>
<context>
    <name>TCharCompare</name>
    <message>
        <source>Cells:  </source>
        <translation>Células:  </translation>
    </message>
    <message>
        <source>Compare: </source>
        <translation>Comparação: </translation>
    </message>
    <message>
        <source>known for one taxon only</source>
        <translation>conhecido só para um táxon</translation>
    </message>
</context>
<context>
    <name>TCharDescribe</name>
    <message>
        <source>(variable)</source>
        <translation>(variável)</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descrição: </translation>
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
        <translation>Estados de caráter diferenciais</translation>
    </message>
</context>
<context>
    <name>TCharHistory</name>
    <message>
        <source>History List File (*.HIS)</source>
        <translation>Arquivo de histórico (*.HIS)</translation>
    </message>
    <message>
        <source>Character State History</source>
        <translation>Histórico de estados de caráter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Remove the highlighted character state from this window</source>
        <translation>Retirar desta janela o estado de caráter selecionado</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <source>Load a history list from a file</source>
        <translation>Carregar um histórico de um arquivo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save this history list to a file</source>
        <translation>Salvar este histórico em um arquivo</translation>
    </message>
    <message>
        <source>Load History List</source>
        <translation>Carregar histórico</translation>
    </message>
    <message>
        <source>Save History List</source>
        <translation>Salvar histórico</translation>
    </message>
</context>
<context>
    <name>TCharIndex</name>
    <message>
        <source>Index to Character States</source>
        <translation>Índice de estados de caráter</translation>
    </message>
    <message>
        <source>The index file %1 is not entirely usable; the window shows what it defines:</source>
        <translation>O arquivo de índice %1 não é totalmente utilizável; a janela mostra o que ele define:</translation>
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
        <translation>Pontuar estados de caráter</translation>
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
        <translation>Pontuar o estado de caráter selecionado como “Presente”</translation>
    </message>
    <message>
        <source>&amp;Absent</source>
        <translation>&amp;Ausente</translation>
    </message>
    <message>
        <source>Score highlighted character state &quot;Absent&quot;</source>
        <translation>Pontuar o estado de caráter selecionado como “Ausente”</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Clear scoring of highlighted character state</source>
        <translation>Limpar a pontuação do estado de caráter selecionado</translation>
    </message>
    <message>
        <source>Begin &amp;Or</source>
        <translation>Iniciar &amp;Ou</translation>
    </message>
    <message>
        <source>End &amp;Or</source>
        <translation>Terminar &amp;Ou</translation>
    </message>
    <message>
        <source>End selection of character states to &quot;Or&quot; together</source>
        <translation>Terminar a seleção de estados de caráter unidos por “Ou”</translation>
    </message>
    <message>
        <source>Begin selection of character states to &quot;Or&quot; together</source>
        <translation>Iniciar a seleção de estados de caráter unidos por “Ou”</translation>
    </message>
</context>
<context>
    <name>TCharSubset</name>
    <message>
        <source>Character State Subset</source>
        <translation>Subconjunto de estados de caráter</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Display image for these character states</source>
        <translation>Mostrar a imagem destes estados de caráter</translation>
    </message>
</context>
<context>
    <name>TEngKivoKey</name>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found.</source>
        <translation>Desculpe, um ou mais arquivos KIVO da chave %1 não foram encontrados.</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>Não encontrados: </translation>
    </message>
</context>
<context>
    <name>TImageForm</name>
    <message>
        <source>Image Form</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Display the next image</source>
        <translation>Mostrar a próxima imagem</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Display the previous image</source>
        <translation>Mostrar a imagem anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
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
        <translation>CHAVE %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Close all windows?  The scores stay as they are.</source>
        <translation>Fechar todas as janelas?  As pontuações são mantidas.</translation>
    </message>
    <message>
        <source>Apologies!  I have not yet completed the help files.</source>
        <translation>Desculpe!  Os arquivos de ajuda ainda não estão prontos.</translation>
    </message>
    <message>
        <source>&amp;Key library on the web</source>
        <translation>&amp;Biblioteca de chaves na web</translation>
    </message>
    <message>
        <source>&amp;Home page of the publisher</source>
        <translation>&amp;Página do editor</translation>
    </message>
    <message>
        <source>&amp;Key</source>
        <translation>&amp;Chave</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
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
        <translation>&amp;Pontuar</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Ativos</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Differentiating</source>
        <translation>&amp;Diferenciais</translation>
    </message>
    <message>
        <source>&amp;Best</source>
        <translation>&amp;Melhores</translation>
    </message>
    <message>
        <source>&amp;Find state...</source>
        <translation>&amp;Localizar estado...</translation>
    </message>
    <message>
        <source>&amp;Taxa</source>
        <translation>&amp;Táxons</translation>
    </message>
    <message>
        <source>&amp;Matching</source>
        <translation>&amp;Coincidentes</translation>
    </message>
    <message>
        <source>&amp;Show mismatches</source>
        <translation>&amp;Mostrar discordâncias</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparar...</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Descrever</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Á&amp;rea de trabalho</translation>
    </message>
    <message>
        <source>&amp;Score states</source>
        <translation>&amp;Pontuar estados</translation>
    </message>
    <message>
        <source>Score with &amp;active</source>
        <translation>Pontuar com &amp;ativos</translation>
    </message>
    <message>
        <source>Score with &amp;history</source>
        <translation>Pontuar com &amp;histórico</translation>
    </message>
    <message>
        <source>&amp;Cascade windows</source>
        <translation>Janelas em &amp;cascata</translation>
    </message>
    <message>
        <source>&amp;Tile windows</source>
        <translation>Janelas lado a &amp;lado</translation>
    </message>
    <message>
        <source>Close all &amp;windows</source>
        <translation>Fechar todas as &amp;janelas</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>Show &amp;counts</source>
        <translation>Mostrar &amp;contagens</translation>
    </message>
    <message>
        <source>Show &amp;numbers</source>
        <translation>Mostrar &amp;números</translation>
    </message>
    <message>
        <source>&amp;Tolerance...</source>
        <translation>&amp;Tolerância...</translation>
    </message>
    <message>
        <source>&amp;Unknown counts as a mismatch</source>
        <translation>&amp;Desconhecido conta como discordância</translation>
    </message>
    <message>
        <source>&amp;Taxon names</source>
        <translation>Nomes dos &amp;táxons</translation>
    </message>
    <message>
        <source>&amp;Scientific only</source>
        <translation>Só &amp;científicos</translation>
    </message>
    <message>
        <source>&amp;Common only</source>
        <translation>Só &amp;populares</translation>
    </message>
    <message>
        <source>&amp;Both names</source>
        <translation>&amp;Ambos os nomes</translation>
    </message>
    <message>
        <source>&amp;Desktop colours</source>
        <translation>Cores da á&amp;rea de trabalho</translation>
    </message>
    <message>
        <source>&amp;Ask before long lists</source>
        <translation>&amp;Perguntar antes de listas longas</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About KIVO</source>
        <translation>&amp;Sobre o KIVO</translation>
    </message>
    <message>
        <source>About &amp;key</source>
        <translation>Sobre a &amp;chave</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Display the Index to Character States window</source>
        <translation>Mostrar a janela Índice de estados de caráter</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuar</translation>
    </message>
    <message>
        <source>Display the Score Character States window</source>
        <translation>Mostrar a janela Pontuar estados de caráter</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Display the Active Character States window</source>
        <translation>Mostrar a janela Estados de caráter ativos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Display the Character State History window</source>
        <translation>Mostrar a janela Histórico de estados de caráter</translation>
    </message>
    <message>
        <source>Different.</source>
        <translation>Diferenc.</translation>
    </message>
    <message>
        <source>Display the Differentiating Character States window</source>
        <translation>Mostrar a janela Estados de caráter diferenciais</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reset the key</source>
        <translation>Reiniciar a chave</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Coincidentes</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Mostrar a janela Táxons coincidentes</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discordâncias</translation>
    </message>
    <message>
        <source>Display the Mismatched Characters States window</source>
        <translation>Mostrar a janela Estados de caráter discordantes</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhores</translation>
    </message>
    <message>
        <source>Display the Best Character States window</source>
        <translation>Mostrar a janela Melhores estados de caráter</translation>
    </message>
    <message>
        <source>The number of taxa that match the selected states</source>
        <translation>O número de táxons que coincidem com os estados escolhidos</translation>
    </message>
    <message>
        <source>About the %1 &amp;key</source>
        <translation>Sobre a &amp;chave %1</translation>
    </message>
    <message>
        <source>About the &amp;key</source>
        <translation>Sobre a &amp;chave</translation>
    </message>
    <message>
        <source>&amp;Tolerance (%1)...</source>
        <translation>&amp;Tolerância (%1)...</translation>
    </message>
    <message>
        <source>Open Key</source>
        <translation>Abrir chave</translation>
    </message>
    <message>
        <source>KIVO keys (*.des)</source>
        <translation>Chaves KIVO (*.des)</translation>
    </message>
    <message>
        <source>The page %1 could not be opened: no web browser could be started.</source>
        <translation>Não foi possível abrir a página %1: nenhum navegador web pôde ser iniciado.</translation>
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
        <translation>Exibir a janela Medidas</translation>
    </message>
</context>
<context>
    <name>TTaxMatch</name>
    <message>
        <source>Matching Taxa</source>
        <translation>Táxons coincidentes</translation>
    </message>
    <message>
        <source>Display image of highlighted taxon</source>
        <translation>Mostrar a imagem do táxon selecionado</translation>
    </message>
    <message>
        <source>Display notes for the highlighted taxon</source>
        <translation>Mostrar as notas do táxon selecionado</translation>
    </message>
</context>
<context>
    <name>TTaxMismatch</name>
    <message>
        <source>Mismatched Character States</source>
        <translation>Estados de caráter discordantes</translation>
    </message>
    <message>
        <source>Display the image(s) for the highlighted taxon</source>
        <translation>Mostrar as imagens do táxon selecionado</translation>
    </message>
    <message>
        <source>Display the notes for the highlighted taxon</source>
        <translation>Mostrar as notas do táxon selecionado</translation>
    </message>
</context>
<context>
    <name>TTaxonForm</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Describe</source>
        <translation>&amp;Descrever</translation>
    </message>
    <message>
        <source>&amp;Compare...</source>
        <translation>C&amp;omparar...</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; could not be found.</source>
        <translation>Desculpe, o arquivo de notas “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; could not be found.</source>
        <translation>Desculpe, o arquivo de imagem “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>Sorry, the notes file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Desculpe, o arquivo de notas “%1” não está na pasta da chave.</translation>
    </message>
    <message>
        <source>Sorry, the image file &quot;%1&quot; is not in the key&apos;s folder.</source>
        <translation>Desculpe, o arquivo de imagem “%1” não está na pasta da chave.</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
</context>
<context>
    <name>TaxonViews</name>
    <message>
        <source>Not in the index</source>
        <translation>Fora do índice</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>The text holds the character %1, which a KIVO key cannot store: key files hold only the characters of the Windows-1252 (Western European) character set. The text was not changed.</source>
        <translation>O texto contém o caractere %1, que uma chave KIVO não pode armazenar: os arquivos de chave só aceitam os caracteres do conjunto Windows-1252 (Europa Ocidental). O texto não foi alterado.</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About KIVO</source>
        <translation>Sobre o KIVO</translation>
    </message>
    <message>
        <source>&lt;b&gt;The KIVO developers&lt;/b&gt;&lt;br&gt;The key editor of KIVO, the identification keys for floras&lt;br&gt;Copyright &amp;copy; 2026 The KIVO developers</source>
        <translation>&lt;b&gt;Os desenvolvedores do KIVO&lt;/b&gt;&lt;br&gt;O editor de chaves do KIVO, as chaves de identificação para floras&lt;br&gt;Copyright &amp;copy; 2026 Os desenvolvedores do KIVO</translation>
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
        <translation>Aviso de direitos autorais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;SLIKS</source>
        <translation>&amp;SLIKS</translation>
    </message>
    <message>
        <source>&amp;Convert to SLIKS</source>
        <translation>&amp;Converter para SLIKS</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Export &amp;web key...</source>
        <translation>Exportar chave &amp;web...</translation>
    </message>
    <message>
        <source>&amp;Import DELTA...</source>
        <translation>&amp;Importar DELTA...</translation>
    </message>
    <message>
        <source>&amp;Import spreadsheet...</source>
        <translation>Importar &amp;planilha...</translation>
    </message>
    <message>
        <source>&amp;Export spreadsheet...</source>
        <translation>E&amp;xportar planilha...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Data entry</source>
        <translation>Entrada de &amp;dados</translation>
    </message>
    <message>
        <source>By &amp;taxon</source>
        <translation>Por &amp;táxon</translation>
    </message>
    <message>
        <source>By &amp;character state</source>
        <translation>Por estado de &amp;caráter</translation>
    </message>
    <message>
        <source>&amp;Individually</source>
        <translation>&amp;Individualmente</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Check key</source>
        <translation>&amp;Verificar a chave</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Copyright...</source>
        <translation>&amp;Direitos autorais...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>KIVO Edit - %1</source>
        <translation>KIVO Edit - %1</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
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
        <translation>Nova chave</translation>
    </message>
    <message>
        <source>Initial number of taxa:</source>
        <translation>Número inicial de táxons:</translation>
    </message>
    <message>
        <source>Initial number of characters:</source>
        <translation>Número inicial de caracteres:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter number of taxa and characters or press &quot;Cancel&quot;.</source>
        <translation>Informe o número de táxons e de caracteres ou clique em “Cancelar”.</translation>
    </message>
</context>
<context>
    <name>TfrmOneMoment</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>One moment, please, while the data matrix is being rearranged...</source>
        <translation>Um momento, por favor, enquanto a matriz de dados é reorganizada...</translation>
    </message>
</context>
<context>
    <name>TreeItemDelegate</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>Util</name>
    <message>
        <source>The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be opened.</source>
        <translation>A chave KIVO que você deseja abrir é grande demais para esta cópia do KIVO.  Ela não pode ser aberta.</translation>
    </message>
    <message>
        <source>%1 taxa</source>
        <translation>%1 táxons</translation>
    </message>
    <message>
        <source>%1 character states</source>
        <translation>%1 estados de caráter</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>this copy of KIVO opens keys of up to %1 taxa and %2 states</source>
        <translation>esta cópia do KIVO abre chaves de até %1 táxons e %2 estados</translation>
    </message>
    <message>
        <source>Sorry, the directory &quot;%1&quot; does not exist.</source>
        <translation>Desculpe, a pasta “%1” não existe.</translation>
    </message>
    <message>
        <source>Sorry, one or more of the KIVO files needed for the %1 key could not be found in the subdirectory %2.  Not found: </source>
        <translation>Desculpe, um ou mais arquivos KIVO da chave %1 não foram encontrados na subpasta %2.  Não encontrados: </translation>
    </message>
    <message>
        <source>The numeric characters of this key could not be read, so the key opens with its character states only.</source>
        <translation>Não foi possível ler os caracteres numéricos desta chave; por isso ela abre só com os seus estados de caráter.</translation>
    </message>
</context>
<context>
    <name>WebKeyExport</name>
    <message>
        <source>holds files that the web export did not write</source>
        <translation>contém arquivos que a exportação web não gravou</translation>
    </message>
    <message>
        <source>is not in the key&apos;s folder</source>
        <translation>não está na pasta da chave</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>está faltando</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>picture %1</source>
        <translation>a imagem %1</translation>
    </message>
    <message>
        <source>%1: %2 %3; left out</source>
        <translation>%1: %2 %3; deixado de fora</translation>
    </message>
    <message>
        <source>notes file &quot;%1&quot;</source>
        <translation>o arquivo de notas “%1”</translation>
    </message>
    <message>
        <source>index button &quot;%1&quot;</source>
        <translation>botão do índice “%1”</translation>
    </message>
    <message>
        <source>numeric file &quot;%1&quot;: %2; its characters left out</source>
        <translation>arquivo numérico “%1”: %2; seus caracteres deixados de fora</translation>
    </message>
</context>
<context>
    <name>idtools</name>
    <message>
        <source>Compare Taxa</source>
        <translation>Comparar táxons</translation>
    </message>
    <message>
        <source>&amp;First taxon:</source>
        <translation>&amp;Primeiro táxon:</translation>
    </message>
    <message>
        <source>&amp;Second taxon:</source>
        <translation>&amp;Segundo táxon:</translation>
    </message>
    <message>
        <source>Describe Taxon</source>
        <translation>Descrever táxon</translation>
    </message>
    <message>
        <source>&amp;Taxon:</source>
        <translation>&amp;Táxon:</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Scoring errors allowed (0 to 9):</source>
        <translation>Erros de pontuação permitidos (0 a 9):</translation>
    </message>
</context>
<context>
    <name>kivokey</name>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>a KEY is needed</source>
        <translation>é preciso uma KEY (chave)</translation>
    </message>
    <message>
        <source>no key name in %1</source>
        <translation>nenhum nome de chave em %1</translation>
    </message>
    <message>
        <source>KEY and %1 are needed</source>
        <translation>são precisos KEY e %1</translation>
    </message>
    <message>
        <source>KEY [SCRIPT] is needed</source>
        <translation>é preciso KEY [SCRIPT]</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>the key could not be opened: %1</source>
        <translation>não foi possível abrir a chave: %1</translation>
    </message>
    <message>
        <source>line %1 is not an operation: %2</source>
        <translation>a linha %1 não é uma operação: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>the key %1 has no index file</source>
        <translation>a chave %1 não tem arquivo de índice</translation>
    </message>
    <message>
        <source>the key has no taxon %1 (1 to %2, or a taxon&apos;s name)</source>
        <translation>a chave não tem o táxon %1 (1 a %2, ou o nome de um táxon)</translation>
    </message>
    <message>
        <source>several taxa are named %1 (%2); give the number</source>
        <translation>vários táxons se chamam %1 (%2); informe o número</translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>nenhum problema encontrado</translation>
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
        <translation>uso: kivokey COMANDO KEY [opções]

KEY é o caminho de qualquer arquivo de uma chave (NAME.DES, .TAX, .CHR, .DAT ou .IND).

  info KEY [--json]          táxons, estados, disposição dos táxons, registros por estado,
                             índice, e se o KivoWin (10000) e o KivoEdit (10000) abrem a
                             chave; os caracteres numéricos, quando a chave os tem
  identify KEY [SCRIPT]      reproduz um roteiro de pontuação (arquivo ou entrada padrão) no
                             motor; uma linha JSON após cada operação:
                               present N | absent N | cycle N | clear N | or | reset |
                               history FILE.HIS | delete N     (N a partir de 1; 0 = nenhuma seleção)
                               tolerance N      (erros de pontuação permitidos, 0 a 9; 0 no início)
                               unknowns-mismatch on|off  (uma célula desconhecida de um estado
                               pontuado conta como discordância; off no início)
                               measure C V | measure C A-B | unmeasure C
                               (caráter numérico C a partir de 1; decimais com “.”; um segundo
                               measure substitui o primeiro)
                             cada linha dá também &quot;best&quot;, os estados que vale a pena
                             pontuar em seguida, como [[estado, restantes se presente,
                             restantes se ausente], ...], e &quot;best_characters&quot;, os botões do
                             índice perguntados como uma só pergunta, como [[botão, táxons
                             restantes esperados], ...]; uma chave com caracteres numéricos
                             acrescenta &quot;measures&quot; ({&quot;C&quot;: [low, high]}) e &quot;best_measures&quot;
                             ([[C, táxons restantes esperados, corte], ...])
  compare KEY A B            os estados em que os táxons A e B diferem (um presente, o outro
                             ausente), depois os desconhecidos para um deles, com o texto de
                             cada estado e as duas células; um táxon por número ou por nome;
                             os caracteres numéricos cujos intervalos não se sobrepõem,
                             depois os conhecidos para um só táxon
  describe KEY T             os estados presentes e variáveis do táxon T com seus textos, sob
                             os títulos do índice quando a chave tem índice, e seus valores
                             numéricos conhecidos como escritos
  sliks KEY [--out DIR] [--date &quot;d mmm yyyy&quot;]
                             grava NAME.js e NAME.html para o SLIKS
  web KEY --out DIR          grava a chave como uma página web que funciona off-line num
                             navegador: DIR/index.html, seu reprodutor, os dados e as
                             imagens da chave
  resave KEY NEWKEY.des      lê a chave como o KivoEdit a abre e a salva com um novo nome
                             (também seu arquivo de índice)
  index KEY [--json]         o índice como o KivoWin o lê: grupos, botões, referências de
                             imagens e os estados de cada botão (a partir de 1)
  check KEY [--json]         relata o que está errado ou fraco numa chave
  import-delta DIR OUT/NAME.des
                             cria uma chave do conjunto de dados DELTA em DIR (specs, chars,
                             items): caracteres inteiros e reais como caracteres numéricos,
                             caracteres de texto como notas; o que foi omitido vai para
                             stderr
  import-csv FILE.csv|FILE.tsv OUT/NAME.des
                             cria uma chave de uma planilha: textos dos estados na primeira
                             linha, nomes dos táxons na primeira coluna, células + - * ?;
                             uma coluna intitulada &quot;Name [real, unit]&quot; ou &quot;Name [integer]&quot; é
                             numérica
  import-sdd FILE.xml OUT/NAME.des
                             cria uma chave de um documento SDD (seu primeiro conjunto de
                             dados); as imagens JPEG locais ao lado dele e seus textos vêm
                             junto como imagens e notas dos táxons; o que foi omitido vai
                             para stderr
  export-csv KEY OUT.csv     a matriz da chave como planilha (UTF-8, separada por vírgulas)
  export-sdd KEY OUT.xml     a chave como documento SDD 1.1: táxons, caracteres, células,
                             página de título, notas e imagens (endereços relativos a ele)
  export-delta KEY DIR       a chave como conjunto de dados DELTA: DIR/specs, chars e items
  export-nexus KEY OUT.nex   a matriz da chave como bloco DATA do NEXUS (dados padrão)

Status de saída: 0 sucesso, 1 a verificação encontrou problemas, 2 erro de uso ou de arquivo.
</translation>
    </message>
    <message>
        <source>the date must read &quot;d mmm yyyy&quot;, e.g. &quot;7 Mar 2026&quot;</source>
        <translation>a data deve ser escrita “d mmm yyyy”, por exemplo “7 Mar 2026”</translation>
    </message>
    <message>
        <source>KEY --out DIR is needed (and --replace to replace a web key in a folder of other files)</source>
        <translation>é preciso KEY --out DIR (e --replace para substituir uma chave web numa pasta com outros arquivos)</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>%1 holds files that the web export did not write:%2; nothing was written. Choose another folder, or give --replace to replace the web key there (its files/ is emptied, other files stay)</source>
        <translation>%1 contém arquivos que a exportação web não gravou:%2; nada foi gravado. Escolha outra pasta, ou use --replace para substituir ali a chave web (seu files/ é esvaziado, os outros arquivos ficam)</translation>
    </message>
    <message>
        <source>KEY and NEWKEY.des are needed</source>
        <translation>são precisos KEY e NEWKEY.des</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>index: %1</source>
        <translation>índice: %1</translation>
    </message>
    <message>
        <source>DIR and OUT/NAME.des are needed</source>
        <translation>são precisos DIR e OUT/NAME.des</translation>
    </message>
    <message>
        <source>FILE.csv and OUT/NAME.des are needed</source>
        <translation>são precisos FILE.csv e OUT/NAME.des</translation>
    </message>
    <message>
        <source>FILE.xml and OUT/NAME.des are needed</source>
        <translation>são precisos FILE.xml e OUT/NAME.des</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>chave: %1</translation>
    </message>
    <message>
        <source>taxa: %1</source>
        <translation>táxons: %1</translation>
    </message>
    <message>
        <source>states: %1</source>
        <translation>estados: %1</translation>
    </message>
    <message>
        <source>taxon layout: %1</source>
        <translation>disposição dos táxons: %1</translation>
    </message>
    <message>
        <source>long-name</source>
        <translation>nomes longos</translation>
    </message>
    <message>
        <source>short-name</source>
        <translation>nomes curtos</translation>
    </message>
    <message>
        <source>records per state: %1</source>
        <translation>registros por estado: %1</translation>
    </message>
    <message>
        <source>index file: %1</source>
        <translation>arquivo de índice: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>numeric characters: %1</source>
        <translation>caracteres numéricos: %1</translation>
    </message>
    <message>
        <source>numeric file: %1</source>
        <translation>arquivo numérico: %1</translation>
    </message>
    <message>
        <source>opens it</source>
        <translation>a abre</translation>
    </message>
    <message>
        <source>refuses it</source>
        <translation>a recusa</translation>
    </message>
    <message>
        <source>KivoWin (at most %1): %2</source>
        <translation>KivoWin (no máximo %1): %2</translation>
    </message>
    <message>
        <source>KivoEdit (at most %1): %2</source>
        <translation>KivoEdit (no máximo %1): %2</translation>
    </message>
    <message>
        <source>KEY and a taxon (number or name) are needed</source>
        <translation>são precisos KEY e um táxon (número ou nome)</translation>
    </message>
    <message>
        <source>KEY and two taxa (numbers or names) are needed</source>
        <translation>são precisos KEY e dois táxons (números ou nomes)</translation>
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
<context>
    <name>platform::QtDialogs</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
</TS>
