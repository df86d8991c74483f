<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Configurações de compressão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamanho do arquivo: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Aplicar a toda a lista</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Todos os arquivos da lista receberão as configurações que você acabou de definir.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Falha ao comprimir. Fale conosco &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Falha ao comprimir. Entre em contato conosco por e-mail</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimir tudo</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimindo</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Falha ao converter. Entre em contato conosco por e-mail</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Conversão rápida</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
</context>
<context>
    <name>AVDownloaderPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha ao converter. Fale conosco &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Ajustes de aprimoramento</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Aprimorar</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Falha ao converter. Entre em contato conosco por e-mail</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Aprimorar áudio</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar tudo</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente excluir a lista?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>Não foi possível ler áudio nem vídeo do arquivo.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>O arquivo não tem vídeo.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>O arquivo não tem duração.</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Mesclador</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Mesclar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Tem certeza de que deseja cancelar a mesclagem?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Falha ao mesclar. Entre em contato conosco por e-mail </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>mesclado</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Cortador</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Cortando</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Cortar áudio</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado em: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Verificar atualizações &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Carregando arquivo...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Adicionando arquivo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Falha ao adicionar arquivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>O arquivo está corrompido ou o formato não é compatível. Adicione outro arquivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>O formato não é compatível ou o arquivo é inválido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>O formato não é compatível.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Arquivo inválido.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Adicionar pasta</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Contando arquivos em %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>A leitura do arquivo demorou demais</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Adicionar arquivo</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Arraste e solte o arquivo aqui</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Adicionar ao Conversor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Adicionar ao Compressor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Adicionar ao Cortador</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Adicionar ao Mesclador</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analisa a intensidade do áudio e equilibra o volume automaticamente.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Estas configurações serão aplicadas a todos os arquivos da lista.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>Não foi possível remover o ruído deste arquivo.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>Não foi possível equilibrar o volume deste arquivo.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>Não foi possível preparar este arquivo para reprodução.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analisa a intensidade do áudio e equilibra o volume automaticamente.</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Estas configurações serão aplicadas a todos os arquivos da lista.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>Não é possível carregar este arquivo.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largura</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>Não foi possível abrir a pasta porque nenhum programa para abri-la foi encontrado:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>Não foi possível abrir o arquivo porque nenhum programa para abri-lo foi encontrado:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>Nenhum programa de e-mail foi encontrado. Escreva para %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>Não foi possível abrir a página da web porque nenhum navegador foi encontrado:
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download MP4/MP3</source>
        <translation>Baixar MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Passo 1: Copie o link do áudio ou vídeo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Passo 2: Clique em &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Colar link &lt;/span&gt;para baixar do site.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Download concluído.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Clique para ver &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>DownloadedListItemWidget</source>
        <translation>DownloadedListItemWidget</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Adicionar a outra lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Downloaded Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Nenhum resultado para &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar arquivos</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Nenhum resultado para &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>O arquivo foi excluído!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Excluir também o arquivo baixado</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Colar link</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Download com um clique</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download concluído.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Tarefa adicionada à fila de downloads.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Relatar&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convertendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mesclando vídeo</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Salvando ...</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloading Menu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Limpar todas as tarefas</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente excluir a lista?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Salvando ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>O resultado não contém som; o arquivo pode ser curto demais.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>O resultado é mais curto que o arquivo (%1 s de %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Salvo como %1, mas não registrado na lista Concluídos.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>Não foi possível salvar na pasta de saída. O resultado foi mantido como %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>Não foi possível salvar na pasta de saída. O resultado ficou em %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>Não foi possível salvar na pasta de saída.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Sem espaço livre &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>Não há mais espaço livre em %1.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Sem som &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>O resultado não contém som; o arquivo pode ser curto demais.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>Arquivo não encontrado &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>O arquivo não está mais lá: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>Arquivo ilegível &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Sem faixa de som &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>O arquivo não tem faixa de som.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>A ferramenta não iniciou &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>Não foi possível iniciar o ffmpeg, de que o otimizador precisa.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Interrompido de fora &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>O trabalho foi interrompido por outro programa.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>Arquivo alterado &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>O arquivo mudou enquanto era lido.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Resultado curto demais &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>O resultado é mais curto que o arquivo (%1 s de %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Adicionar a outra lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Nenhum resultado para &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar arquivos</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Nenhum resultado para &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Ativar aceleração de hardware</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Ativar conversão ultrarrápida</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Converta vídeo/áudio entre mais de 300 formatos de forma fácil e rápida.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Começar agora</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Reduza o tamanho de arquivos de vídeo/áudio mantendo a qualidade original.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Baixe rapidamente vídeo/áudio em alta qualidade do YouTube e de mais de 1000 sites.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Ferramentas de vídeo</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Ferramentas de imagem</translation>
    </message>
</context>
<context>
    <name>HomePageBtn</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_3</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha ao converter. Fale conosco &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversor de imagens</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Esta pasta não contém imagens compatíveis.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente excluir a lista?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>Não foi possível ler nenhuma imagem do arquivo.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Personalizar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>JobRowForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha ao converter. Fale conosco &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Cortador</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Mesclador</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversor de imagens</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Aprimorar áudio</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Sobre nós</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>A conversão será cancelada ao sair. Deseja sair mesmo assim?</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Vídeo para web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Personalizar</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualidade média</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Baixa qualidade</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Qualidade sem perdas</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Cole aqui os URLs dos vídeos (um por linha).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL inválido, copie um URL como:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Baixar legendas, se disponíveis</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>Nenhum URL válido detectado. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;Colar link&quot; para colar.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Não foi possível iniciar o player.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Não é possível reproduzir este arquivo.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Não é possível gravar o arquivo %1
Talvez você não tenha permissão.
Tente novamente com outra pasta.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>O link colado exige login para baixar. (O app não oferece suporte a esse download; se precisar baixar este vídeo, use outro app.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Este vídeo faz parte de uma playlist. Deseja baixar a playlist inteira ou apenas o clipe?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clipe</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se o download falhar, relate o problema para nós. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relato será enviado à equipe de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em detalhes (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deixe seu e-mail para contato</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Digite seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>O e-mail não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Obrigado pelo seu feedback.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Configurações de áudio</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Ativar download com um clique</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Se a qualidade desejada não estiver disponível, os vídeos serão baixados na qualidade mais próxima</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Baixar legendas, se disponíveis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>Não foi possível ler suas configurações e a lista de arquivos concluídos, porque o arquivo que as guarda está danificado. Um novo arquivo foi criado, então suas configurações voltaram ao padrão.

O arquivo danificado foi mantido como %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Tem certeza de que deseja excluir o item selecionado?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Excluir também o arquivo convertido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>Você está usando a versão mais recente do %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>A versão %1 foi baixada e verificada. O %2 será fechado agora e mostrará o instalador na pasta dele, para que você possa instalá-lo.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;informações do usuário&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Ajuda e suporte&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximizar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Fechar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta pasta não contém áudio ou vídeo compatível.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja realmente excluir a lista?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Verificando atualizações…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versão %1, lançada em %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>É necessária uma atualização</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Esta versão do %1 não pode mais ser usada. Atualizar o %1 agora ou sair?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uma nova versão está disponível</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>Deseja baixá-la e instalá-la agora?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Baixando a atualização</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Verificando o download…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Não foi possível verificar atualizações</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>Não foi possível acessar o servidor de atualização ou ele não deu uma resposta utilizável. Verifique sua conexão de rede e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Endereço de atualização inseguro</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>O endereço de atualização não é um endereço seguro (https), por isso o %1 não se conectou a ele. Você pode obter a versão mais recente na página de download.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uma nova versão está disponível</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>A versão %1 está disponível, mas o servidor de atualização não fornece uma soma de verificação para validar o instalador, por isso ele não é baixado aqui. Obtenha-o na página de download.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>Não foi possível baixar a versão %1. Verifique sua conexão de rede e tente novamente, ou obtenha-a na página de download.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Download danificado</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>O instalador baixado da versão %1 não passou na verificação de integridade e foi excluído. Tente novamente ou obtenha-o na página de download.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>O %1 será fechado quando você fechar esta mensagem.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Recorte:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>Tamanho do GIF:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Falha ao converter. Fale conosco &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Converter em GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Converter em GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Falha ao converter. Entre em contato conosco por e-mail</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Adicionar arquivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Aprimorado</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de aprimoramento</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Otimizado para músicas e faixas instrumentais.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Otimizado para fala e gravações de voz.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Aprimoramento de áudio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume automático</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Aplicar a toda a lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>audio_export_all_setting</source>
        <translation>audio_export_all_setting</translation>
    </message>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Configurações de aprimoramento</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de aprimoramento</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Otimizado para músicas e faixas instrumentais.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Otimizado para fala e gravações de voz.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Aprimoramento de áudio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canais de áudio:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Aplicar a toda a lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>Cortar áudio</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Duração do corte</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Usar o tempo atual</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Inverter áudio</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
</TS>
