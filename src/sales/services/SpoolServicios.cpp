/*
 * Keeps the spool file and the table of its vouchers in step through a run. Empiezo refuses or
 * empties the file before the run, Registros turns a voucher into records, Anoto inserts its row
 * within the posting, and Agrego appends the records afterwards. When Agrego fails, Olvido takes
 * the row back. The 'N' mark that Anoto writes is what Empiezo counts, and both writers of the
 * file work under the same lock on its path.
 */
#include "SpoolServicios.h"

#include "ArchivoCompartido.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QDir>
#include <QFile>

namespace SpoolServicios {

QString Ruta()
{
    return QDir(DirectorioEmpresaActual).filePath(kArchivo);
}

QStringList Registros(const Clave &clave, CorridaComprobante::Documento &documento)
{
    QStringList registros;
    for (const CorridaComprobante::FilaCopia &fila : CorridaComprobante::Filas(documento, false)) {
        // The two counts multiply: 2 times per copy and 3 copies of the row give 6 runs of the
        // same lines; a 0 in either leaves the row out.
        const int veces = documento.VecesPorCopia(fila) * documento.CopiasDeFila(fila);
        for (int vez = 0; vez < veces; ++vez) {
            // Restarts with each repetition, so that a counter of 0 marks where a copy begins;
            // past 99 the key shows "00" again.
            int contador = 0;
            for (const LineaImpresa &l : CorridaComprobante::LineasDeCopia(documento, fila))
                registros << RegistroSpool::Llave(clave, fila.copia.impresora, contador++) + QLatin1Char(',') +
                                 RegistroSpool::Marcador(l.inicio) + l.texto +
                                 RegistroSpool::Marcador(l.fin);
        }
    }
    return registros;
}

namespace {

void describoTablas()
{
    using Esquema::Texto;
    // The three names after the columns are those by which Olvido finds a voucher's row; letter,
    // branch and account are data beside them.
    Esquema::Registro({{kTabla,
                        {Texto("CLIENTE", 7), Texto("NROINTERNO", 12), Texto("CODIGO", 2),
                         Texto("LETRA", 1), Texto("SUCURSAL", 4), Texto("CUENTA", 7),
                         Texto("IMPRESO", 1)},
                        Esquema::Nombres({"CLIENTE", "NROINTERNO", "CODIGO"}),
                        {}}});
}

} // namespace

void RegistroTablas()
{
    // Hands over the function itself, not its result, so the description is built when Esquema
    // calls it.
    Esquema::RegistroDiferido(&describoTablas);
}

bool Empiezo(const QString &titulo)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT COUNT(*) FROM ") + kTabla + QStringLiteral(" WHERE IMPRESO='N'"),
            {}, 0, 0, *ConexionGestion))
        return false;
    // COUNT(*) without grouping returns one row even for an empty table, so the field is read
    // without testing for the end.
    const qint64 pendientes = rst.Fields(0).toLongLong();
    if (pendientes > 0) {
        Dialogos::MsgBox(QStringLiteral("El spool de facturas de servicios tiene %1 comprobante(s) "
                                        "sin imprimir: imprímalos desde Impresión de Facturas "
                                        "antes de facturar de nuevo sin imprimir.")
                             .arg(pendientes),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    // The lock is tried before the replacement, and without it the file is left untouched.
    // Emptying waits until the pending count is 0, since it discards the lines of the vouchers
    // spooled earlier.
    const ArchivoCompartido::Cerrojo cerrojo(Ruta(), titulo);
    if (cerrojo.Tomado() && ArchivoCompartido::Reemplazo(Ruta(), {}))
        return true;
    Dialogos::MsgBox(QStringLiteral("No se puede abrir el archivo ") + Ruta() +
                         QStringLiteral(": no se factura."),
                     Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo"));
    return false;
}

bool Anoto(const Clave &clave, const QString &cuenta, const QString &titulo)
{
    // Goes through ConexionGestion, the connection Empiezo and Olvido use too; a false result lets
    // the posting that calls it stop.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("INSERT INTO ") + kTabla +
            QStringLiteral(" (CLIENTE,NROINTERNO,CODIGO,LETRA,SUCURSAL,CUENTA,IMPRESO) VALUES "
                           "(?,?,?,?,?,?,'N')"),
        {clave.cliente, clave.interno, clave.codigo, clave.letra, clave.sucursal, cuenta},
        *ConexionGestion, titulo);
}

bool Agrego(const QStringList &registros, const QString &titulo)
{
    const ArchivoCompartido::Cerrojo cerrojo(Ruta(), titulo);
    QFile f(Ruta());
    const QByteArray bytes = CodePage::lineasWindows(registros);
    // The file is opened only under the lock. A short write counts as a failure, and the flush
    // pushes Qt's buffer out here, so that a full disk, for instance, shows up now and not when
    // the file closes, where nobody would see it.
    if (cerrojo.Tomado() && f.open(QIODevice::WriteOnly | QIODevice::Append) &&
        f.write(bytes) == bytes.size() && f.flush())
        return true;
    Dialogos::MsgBox(QStringLiteral("No se pudo escribir el archivo ") + Ruta() + QStringLiteral(": ") +
                         f.errorString(),
                     Dialogos::Icono::Critico, titulo);
    return false;
}

void Olvido(const Clave &clave, const QString &titulo)
{
    // Left in place, this unprinted row would make Empiezo refuse the following runs, though the
    // file holds no complete set of lines to print for it.
    RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("DELETE FROM ") + kTabla +
            QStringLiteral(" WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?"),
        {clave.cliente, clave.interno, clave.codigo}, *ConexionGestion, titulo);
    Dialogos::MsgBox(QStringLiteral("El comprobante ") + clave.codigo + QLatin1Char(' ') +
                         clave.interno + QStringLiteral(" del cliente ") + clave.cliente +
                         QStringLiteral(" quedó registrado sin sus líneas en el spool: "
                                        "reimprímalo desde la cuenta corriente."),
                     Dialogos::Icono::Exclamacion, titulo);
}

} // namespace SpoolServicios
