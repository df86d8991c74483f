<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Ajustes de compresión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamaño del archivo: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Aplicar a toda la lista</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Los ajustes que acaba de elegir se aplicarán a todos los archivos de la lista.</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Error al comprimir. Contáctenos &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Error al comprimir. Contáctenos por correo electrónico</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Comprimir todo</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimiendo</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Error al convertir. Contáctenos por correo electrónico</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Conversión rápida</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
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
        <translation>Error al convertir. Contáctenos &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Ajustes de mejora</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Error al convertir. Contáctenos por correo electrónico</translation>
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
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Mejorador de audio</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que el original</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>¿Seguro que quiere cancelar la conversión?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta carpeta no contiene audio ni vídeo compatibles.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>No se pudo leer audio ni vídeo del archivo.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>El archivo no contiene vídeo.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>El archivo no tiene duración.</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Unir todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>¿Seguro que quiere cancelar la unión?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Error al unir. Contáctenos por correo electrónico </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>unido</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Recortador</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Recortando</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Recortar audio</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Actualizado: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Buscar actualizaciones &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Cargando archivo...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Añadiendo archivo:</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Error al añadir el archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>El archivo está dañado o el formato no es compatible. Añada otro archivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>El formato no es compatible o el archivo no es válido.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>El formato no es compatible.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Archivo no válido.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Añadir carpeta</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Contando los archivos de %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>La lectura del archivo tardó demasiado</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Añadir archivo</translation>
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
        <translation>Arrastre y suelte el archivo aquí</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Añadir al conversor</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Añadir al compresor</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Añadir al recortador</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Añadir a Unir</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analiza la sonoridad del audio y equilibra el volumen automáticamente.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Estos ajustes se aplicarán a todos los archivos de la lista.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>No se pudo eliminar el ruido de este archivo.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>No se pudo equilibrar el volumen de este archivo.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>No se pudo preparar este archivo para la reproducción.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analiza la sonoridad del audio y equilibra el volumen automáticamente.</translation>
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
        <translation> Estos ajustes se aplicarán a todos los archivos de la lista.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>No se puede cargar este archivo.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>height</source>
        <translation>alto</translation>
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
        <translation>No se pudo abrir la carpeta porque no se encontró ningún programa para abrirla:
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>No se pudo abrir el archivo porque no se encontró ningún programa para abrirlo:
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>No se encontró ningún programa de correo. Escriba a %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>No se pudo abrir la página web porque no se encontró ningún navegador:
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
        <translation>Salir</translation>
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
        <translation>Descargar MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Paso 1: Copie el enlace del audio o vídeo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Paso 2: Haga clic en &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Pegar enlace &lt;/span&gt;para descargar del sitio web.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Haga clic para ver &gt;</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Añadir a otra lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>No se encontraron resultados para &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar archivos locales</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>No se encontraron resultados para &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>¡El archivo se ha eliminado!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Eliminar también el archivo descargado</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Pegar enlace</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Descarga con un clic</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Tarea añadida a la cola de descargas.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Informar&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convirtiendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Uniendo vídeo</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Guardando ...</translation>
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
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Borrar todas las tareas</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convirtiendo música ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Uniendo vídeo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Guardando ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>El resultado no contiene sonido; puede que el archivo sea demasiado corto.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>El resultado es más corto que el archivo (%1 s de %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Guardado como %1, pero no se registró en la lista Finalizado.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>No se pudo guardar en la carpeta de salida. El resultado se conserva como %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>No se pudo guardar en la carpeta de salida. El resultado se ha quedado en %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>No se pudo guardar en la carpeta de salida.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Sin espacio libre &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>No queda espacio libre en %1.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Sin sonido &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>El resultado no contiene sonido; puede que el archivo sea demasiado corto.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>Archivo no encontrado &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>El archivo ya no está: %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>Archivo ilegible &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Sin pista de sonido &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>El archivo no tiene pista de sonido.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>La herramienta no arrancó &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>No se pudo iniciar ffmpeg, que el optimizador necesita.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Detenido desde fuera &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>Otro programa detuvo el trabajo.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>Archivo modificado &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>El archivo cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Resultado demasiado corto &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>El resultado es más corto que el archivo (%1 s de %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Añadir a otra lista</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>No se encontraron resultados para &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Buscar archivos locales</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>No se encontraron resultados para &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Activar aceleración por hardware</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Activar conversión ultrarrápida</translation>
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
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Convierta vídeo y audio entre más de 300 formatos de forma fácil y rápida.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Empezar ahora</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Reduzca el tamaño de vídeo y audio manteniendo la calidad original.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Descargador</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Descargue rápidamente vídeo y audio de alta calidad de YouTube y más de 1000 sitios.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Herramientas de vídeo</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Herramientas de imagen</translation>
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
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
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
        <translation>Error al convertir. Contáctenos &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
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
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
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
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Convertir imágenes</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Esta carpeta no contiene imágenes compatibles.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>¿Seguro que quiere cancelar la conversión?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>No se pudo leer ninguna imagen del archivo.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Ajustes personalizados</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Error al convertir. Contáctenos &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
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
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Descargador</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Recortador</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Convertir imágenes</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Mejorador de audio</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Las conversiones en curso se cancelarán al salir. ¿Seguro que quiere salir?</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Vídeo web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Ajustes personalizados</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Igual que el original</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Calidad media</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Baja calidad</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Calidad sin pérdida</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Pegue aquí las URL de vídeo (una por línea).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL no válida. Copie una URL como:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Descargar subtítulos si están disponibles</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>No se detectó ninguna URL válida. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Copie un enlace de música o vídeo y haga clic en &quot;Pegar enlace&quot; para pegarlo.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>No se pudo iniciar el reproductor.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>No se puede reproducir este archivo.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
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
        <translation>Igual que el original</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>No se puede escribir el archivo %1
Quizá no tenga permiso.
Inténtelo de nuevo con otra carpeta.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>El enlace que ha pegado requiere iniciar sesión para descargarlo. (La aplicación no admite esta descarga; si necesita descargar este vídeo, use otra aplicación.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Este vídeo forma parte de una lista de reproducción. ¿Quiere descargar la lista completa o solo este clip?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si la descarga falla, infórmenos del problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>El informe se enviará al equipo de soporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describa el problema en detalle (máx. 1000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escriba su pregunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deje su dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Introduzca su correo (obligatorio)</translation>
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
        <translation>El correo electrónico no puede estar vacío.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por sus comentarios.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Ajustes de audio</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Activar la descarga con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Si la calidad deseada no está disponible, los vídeos se descargarán en la calidad más cercana</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Descargar subtítulos si están disponibles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>No se pudieron leer sus ajustes ni la lista de archivos finalizados porque el archivo que los guarda está dañado. Se ha creado uno nuevo, así que sus ajustes han vuelto a los valores predeterminados.

El archivo dañado se conserva como %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>¿Seguro que quiere eliminar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Eliminar también el archivo convertido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>Está usando la versión más reciente de %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>La versión %1 se ha descargado y comprobado. %2 se cerrará ahora y mostrará el instalador en su carpeta para que pueda instalarlo.</translation>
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
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Información de usuario&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Ayuda y soporte&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menú&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Cerrar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Cerrar</translation>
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
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>¿Seguro que quiere cancelar la conversión?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Esta carpeta no contiene audio ni vídeo compatibles.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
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
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Versión %1, publicada el %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>Se requiere una actualización</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Esta versión de %1 ya no se puede usar. ¿Actualizar %1 ahora o salir?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>¿Quiere descargarla e instalarla ahora?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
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
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Descargando la actualización</translation>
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
        <translation>Comprobando la descarga…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>No se pudo buscar actualizaciones</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones o no dio una respuesta válida. Compruebe su conexión de red e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Dirección de actualización no segura</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>La dirección de actualización no es una dirección segura (https), por lo que %1 no se conectó a ella. Puede obtener la versión más reciente en la página de descarga.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>La versión %1 está disponible, pero el servidor de actualizaciones no proporciona ninguna suma de comprobación para verificar su instalador, por lo que no se descarga aquí. Obténgalo en la página de descarga.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>No se pudo descargar la versión %1. Compruebe su conexión de red e inténtelo de nuevo, u obténgala en la página de descarga.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Descarga dañada</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>El instalador descargado de la versión %1 no superó la comprobación de integridad y se ha eliminado. Inténtelo de nuevo u obténgalo en la página de descarga.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>%1 se cerrará al cerrar este mensaje.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Tamaño del recorte:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>Tamaño del GIF:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Error al convertir. Contáctenos &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Recortar vídeo</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Convertir a GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Convertir a GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Error al convertir. Contáctenos por correo electrónico</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Añadir archivos</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En proceso</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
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
        <translation>Mejorado</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de mejora</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimizado para canciones e instrumentales.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimizado para voz y grabaciones habladas.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Mejora de audio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volumen automático</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Aplicar a toda la lista</translation>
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
        <translation>Ajustes de mejora de audio</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Modo de mejora</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimizado para canciones e instrumentales.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimizado para voz y grabaciones habladas.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Mejora de audio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volumen automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canales de audio:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Aplicar a toda la lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>Recortar audio</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Duración del recorte</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Usar la posición actual</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Invertir audio</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
