/*
 * Turns a record's stems into files of the images folder, the document kinds still lacking, the
 * party's mail accounts and the programs to start. The names found by Archivos feed Extensiones
 * and then DocumentosNuevos; a key goes through ParteDeClave to CuentasMail, whose entries
 * Destinatarios reduces to addresses. OrdenApertura and OrdenNuevo only build an Orden, empty when
 * there is nothing to run, and Lanzo starts it. Nothing is remembered between calls; the folder,
 * the connection and the settings are read from the program's globals and registry.
 */
#include "ImagenesAdjuntos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "Recordset.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ImagenesAdjuntos {

namespace {

// An empty folder stays empty instead of becoming "/", the root of the file system.
QString conBarra(QString carpeta)
{
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

// Whether the path, followed through links, lies inside the folder.
bool dentro(const QString &carpeta, const QString &ruta)
{
    // canonicalFilePath resolves links and "..", and is empty for a path that does not exist, so a
    // missing file counts as outside. The "/" added to the base keeps "/img2/a.txt" from passing
    // as part of "/img".
    const QString base = QFileInfo(carpeta).canonicalFilePath();
    const QString real = QFileInfo(ruta).canonicalFilePath();
    return !base.isEmpty() && !real.isEmpty() && real.startsWith(base + QLatin1Char('/'));
}

QString leyendaTipo(const QString &tipo)
{
    // Each caption ends in "=", the mark at which Destinatarios cuts it off; a caption with an
    // earlier "=" would leak its rest into the recipients.
    static const QList<QPair<QString, QString>> leyendas = {
        {QStringLiteral("AP"), QStringLiteral("Aviso de Pago=")},
        {QStringLiteral("PC"), QStringLiteral("Pedidos de Cotización=")},
        {QStringLiteral("OC"), QStringLiteral("Ordenes de Compra=")},
        {QStringLiteral("PD"), QStringLiteral("Pedidos=")},
        {QStringLiteral("CO"), QStringLiteral("Comprobantes=")},
        {QStringLiteral("PR"), QStringLiteral("Presupuestos=")},
        {QStringLiteral("FE"), QStringLiteral("Comprobante Electrónico=")},
        {QStringLiteral("RC"), QStringLiteral("Recibos=")}};
    for (const auto &[codigo, leyenda] : leyendas)
        if (tipo.trimmed() == codigo)
            return leyenda;
    return QStringLiteral("Otros=");
}

} // namespace

QString CarpetaImagenes()
{
    // A setting of blanks only counts as not set.
    return conBarra(RutaImagenes.trimmed().isEmpty() ? DirectorioEmpresaActual
                                                     : RutaImagenes.trimmed());
}

bool StemValido(const QString &stem)
{
    // OrdenApertura applies this to whole file names as well, where it keeps a name from carrying
    // a path.
    return !stem.trimmed().isEmpty() && !stem.contains(QLatin1Char('/')) &&
           !stem.contains(QLatin1Char('\\')) && !stem.contains(QStringLiteral(".."));
}

QStringList Archivos(const QString &carpeta, const QString &stems)
{
    QStringList archivos;
    const QDir dir(carpeta);
    if (carpeta.isEmpty() || !dir.exists())
        return archivos;
    const QStringList todos = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &stem : stems.split(QLatin1Char(';'))) {
        // An empty piece, as in "A1;;B2", is dropped here; its prefix would be a bare "." and
        // match hidden files that belong to no stem.
        if (!StemValido(stem))
            continue;
        // Names compare as the file system of the original program did, without case.
        const QString inicio = stem + QLatin1Char('.');
        // The dot is part of the prefix, so the stem "A1" takes "a1.pdf" and "A1.v2.doc" but not
        // "A10.pdf". A file matched by two stems is listed once, at its first place.
        for (const QString &nombre : todos)
            if (nombre.startsWith(inicio, Qt::CaseInsensitive) &&
                dentro(carpeta, dir.filePath(nombre)) && !archivos.contains(nombre))
                archivos << nombre;
    }
    return archivos;
}

QString Extensiones(const QStringList &archivos)
{
    QString extensiones;
    // "A1.txt" and "A1.v2.doc" give ".TXT.V2.DOC", a text meant only for the substring searches of
    // DocumentosNuevos.
    for (const QString &a : archivos)
        extensiones += a.mid(a.indexOf(QLatin1Char('.'))).toUpper();
    return extensiones;
}

QStringList DocumentosNuevos(const QString &extensiones)
{
    QStringList documentos;
    // The searches are by substring, so a ".DOCX" or ".XLSX" file also counts as having the kind.
    // They rely on the upper case that Extensiones gives.
    if (!extensiones.contains(QStringLiteral(".TXT")))
        documentos << QStringLiteral("Documento de Texto (txt)");
    if (!extensiones.contains(QStringLiteral(".DOC")))
        documentos << QStringLiteral("Documento de Microsoft Word (doc)");
    if (!extensiones.contains(QStringLiteral(".XLS")))
        documentos << QStringLiteral("Hoja de Cálculo Microsoft Excel (xls)");
    return documentos;
}

Parte ParteDeClave(const QString &clave)
{
    // A key without "-" is the party itself: "P0012" gives "P" and "0012". Otherwise the first two
    // letters decide: "OC0012-5" gives "P" and "0012", while a "CR" key carries the code in its
    // second piece, so "CR7-0012" gives "P" and "0012". The comparison is case-sensitive.
    const QStringList piezas = clave.split(QLatin1Char('-'));
    if (piezas.size() == 1) {
        const QString letra = clave.left(1);
        if (letra == QLatin1String("P") || letra == QLatin1String("C"))
            return {letra, clave.mid(1)};
        return {};
    }
    const QString tipo = piezas[0].left(2);
    if (tipo == QLatin1String("OC") || tipo == QLatin1String("CP"))
        return {QStringLiteral("P"), piezas[0].mid(2)};
    if (tipo == QLatin1String("CR"))
        return {QStringLiteral("P"), piezas[1]};
    for (const char *cliente : {"PS", "RE", "PD", "CC", "SR"})
        if (tipo == QLatin1String(cliente))
            return {QStringLiteral("C"), piezas[0].mid(2)};
    return {};
}

QStringList CuentasMail(const Parte &parte)
{
    QStringList cuentas;
    // ParteDeClave leaves tipo empty when a key names no party; that ends here as an empty list,
    // without a query.
    if (parte.tipo.isEmpty() || ConexionGestion == nullptr)
        return cuentas;
    const bool proveedor = parte.tipo == QLatin1String("P");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        proveedor
            ? QStringLiteral("SELECT TIPO,EMAIL FROM EMAILSPROV WHERE PROVEEDOR=? ORDER BY TIPO")
            : QStringLiteral("SELECT TIPO,EMAIL FROM EMAILSCLTE WHERE CLIENTE=? ORDER BY TIPO"),
        {RutinasBaseDatos::ValorTexto(parte.codigo.trimmed())}, ConexionGestion->TipoDeCursor,
        ConexionGestion->UbicacionCursor, *ConexionGestion);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        QString direcciones = rst.Texto(QStringLiteral("EMAIL")).trimmed();
        // The pair goes first: replacing the single characters before it would turn one line break
        // into two ";". Stored lines "a" and "b" become "a;b".
        direcciones.replace(QStringLiteral("\r\n"), QStringLiteral(";"));
        direcciones.replace(QLatin1Char('\r'), QLatin1Char(';'));
        direcciones.replace(QLatin1Char('\n'), QLatin1Char(';'));
        cuentas << leyendaTipo(rst.Texto(QStringLiteral("TIPO"))) + direcciones;
    }
    return cuentas;
}

Orden OrdenApertura(const QString &carpeta, const QString &archivo, const QString &editor)
{
    const QString ruta = QDir(carpeta).filePath(archivo);
    // The name is checked again at the moment of opening, since the file may have gone since it
    // was listed; the empty Orden then makes Lanzo report that there is no program.
    if (!StemValido(archivo) || !dentro(carpeta, ruta))
        return {};
    if (archivo.right(3).toUpper() == QLatin1String("TXT") && !editor.trimmed().isEmpty())
        return {editor.trimmed(), {ruta}};
    return {QStringLiteral("xdg-open"), {ruta}};
}

Orden OrdenNuevo(const QString &entrada)
{
    // The programs of each kind are the workstation's, as words of a command (no shell reads
    // them); the desktop's usual ones when none is set.
    const QString kind = entrada.right(5).toUpper();
    // The setting to read and the command used when it is blank. The kind comes from the closing
    // "(txt)", "(doc)" or "(xls)" of the entries in DocumentosNuevos, so both places must change
    // together.
    QString valor;
    QString porDefecto;
    if (kind == QLatin1String("(DOC)")) {
        valor = QStringLiteral("NuevoDocumento");
        porDefecto = QStringLiteral("libreoffice --writer");
    } else if (kind == QLatin1String("(XLS)")) {
        valor = QStringLiteral("NuevaPlanilla");
        porDefecto = QStringLiteral("libreoffice --calc");
    } else if (kind == QLatin1String("(TXT)")) {
        valor = QStringLiteral("Editor");
        porDefecto = QStringLiteral("gedit");
    } else {
        return {};
    }
    QString orden = Registry::LeoRegistro(QStringLiteral("Varios"), valor).trimmed();
    if (orden.isEmpty())
        orden = porDefecto;
    // The words are split at blanks, with double quotes keeping a path together: "libreoffice
    // --calc" gives the program and one argument. takeFirst below needs at least one word.
    QStringList partes = QProcess::splitCommand(orden);
    if (partes.isEmpty())
        return {};
    const QString programa = partes.takeFirst();
    return {programa, partes};
}

bool Lanzo(const Orden &orden, int &numero, QString &error)
{
    numero = 0;
    if (orden.programa.isEmpty()) {
        error = QStringLiteral("No hay programa para abrir el archivo.");
        return false;
    }
    QProcess proceso;
    proceso.setProgram(orden.programa);
    proceso.setArguments(orden.argumentos);
    proceso.setWorkingDirectory(QDir::homePath());
    // The started program lives on independently of this QProcess, which is destroyed on return.
    // True says only that it started, not that it could open the file, and leaves error untouched.
    if (proceso.startDetached())
        return true;
    numero = int(proceso.error());
    error = QStringLiteral("No se pudo iniciar ") + orden.programa + QStringLiteral(": ") +
            proceso.errorString();
    return false;
}

QString Destinatarios(const QStringList &cuentas)
{
    QStringList para;
    for (const QString &c : cuentas) {
        // Without a "=" indexOf gives -1, so mid starts at 0 and takes the whole text.
        // "Recibos=x;y" gives "x;y", and a caption without addresses adds nothing, which avoids an
        // empty recipient between two ";".
        const QString direccion = c.mid(c.indexOf(QLatin1Char('=')) + 1).trimmed();
        if (!direccion.isEmpty())
            para << direccion;
    }
    return para.join(QLatin1Char(';'));
}

QStringList Adjuntos(const QString &carpeta, const QStringList &archivos)
{
    QStringList rutas;
    for (const QString &a : archivos)
        rutas << QDir(carpeta).absoluteFilePath(a);
    return rutas;
}

} // namespace ImagenesAdjuntos
