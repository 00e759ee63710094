<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>HistoryFile</name>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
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
        <translation>Coinc.</translation>
    </message>
    <message>
        <source>Display the Matching Taxa window</source>
        <translation>Mostrar a janela Táxons coincidentes</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discord.</translation>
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
