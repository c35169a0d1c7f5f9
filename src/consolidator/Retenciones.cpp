/*
 * Exports withholdings to the intermediate file and imports them from it into the company. The
 * export walks a date range, filters by branch and stamps each row in the company once it has been
 * copied. The import is described by Paso(), whose callbacks count each row, reject duplicates and
 * unknown suppliers, and write the rest. The key in kClave ties both directions together: it
 * orders the rows, finds them and selects the one to stamp.
 */
#include "Retenciones.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "FilasImportadas.h"
#include "GeneracionODPT.h"
#include "ListadoNovedades.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"

#include <QDateTime>

namespace Consolidador::Retenciones {

namespace {

// The four columns together identify a withholding; the number alone does not. Their order is also
// the order in which rows are exported and imported.
const QStringList kClave = {QStringLiteral("TIPO"), QStringLiteral("PROVEEDOR"),
                            QStringLiteral("FECRETEN"), QStringLiteral("NRORETEN")};

// An empty or invalid date gives an empty text.
QString fecha(const Recordset &r)
{
    return r.Fields(QStringLiteral("FECRETEN")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

PasoExportacion::Fin Generacion::Corro(PasoExportacion &paso, const Seleccion &s)
{
    m_copiadas = 0;
    // Completed once, before the run, so that the typed branch can be compared with the first four
    // characters of each number.
    const QString sucursal = GeneracionODPT::Sucursal(s.sucursal);
    return paso.CorroDocumentos({QStringLiteral("RETENCIO")}, QStringLiteral("RETENCIO"), [&] {
        clsConexion &cn = *ConexionGestion;
        // Both ends of the date range are included, and kSinTope stands in for an upper date that
        // is not valid.
        Recordset filas;
        // A source that cannot be read ends the program through the wrapper.
        RutinasBaseDatos::AbroRecordset(
            filas,
            QStringLiteral("SELECT * FROM RETENCIO WHERE FECRETEN >= ? AND FECRETEN <= ?") +
                CondicionTraspaso(s.condicion) + QStringLiteral(" ORDER BY ") +
                kClave.join(QStringLiteral(", ")),
            {s.desde, s.hasta.isValid() ? s.hasta : kSinTope}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn);
        const TablaExportada retenciones =
            TablaDeCopia(QStringLiteral("RETENCIO"), kClave, QStringLiteral("Retenciones"));
        bool sigo = true;
        for (; sigo && !filas.Eof(); filas.MoveNext()) {
            Sistema::DejoProcesarEventos();
            // Leaves with sigo still true; the run ends as interrupted all the same, because
            // Detengo has already marked it.
            if (paso.Detengo())
                break;
            paso.Muestro(0, filas.Texto(QStringLiteral("TIPO")).trimmed() + QLatin1Char(' ') +
                                filas.Texto(QStringLiteral("PROVEEDOR")).trimmed());
            paso.Muestro(1, fecha(filas));
            paso.Muestro(2, filas.Texto(QStringLiteral("NRORETEN")).trimmed());
            // A typed "1" becomes "0001", so number "000100000123" is taken and "000200000123" is
            // passed over, neither copied nor stamped. A blank branch takes all of them.
            if (!sucursal.isEmpty() &&
                filas.Texto(QStringLiteral("NRORETEN")).trimmed().left(4) != sucursal)
                continue;
            // Each withholding has its own transaction in the company. The order matters: && stops
            // at the first failure, so a row that could not be copied is not stamped, and the
            // commit comes only after both succeeded.
            Transaccion sello(cn);
            sigo = sello.Iniciada() && paso.CopioFila(retenciones, filas) &&
                   FilasDocumento::Sello(QStringLiteral("RETENCIO"), kClave, filas,
                                         QStringLiteral("Actualiza Retenciones")) &&
                   sello.commit();
            if (sigo)
                ++m_copiadas;
        }
        cn.CloseRecordset(filas);
        return sigo;
    });
}

// Starts the counts again and describes the import. The row callback keeps a pointer to this
// object, which must therefore outlive the run that uses the description.
PasoImportacion::Paso Actualizacion::Paso()
{
    m_leidos = 0;
    m_altas = 0;
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("RETENCIO")};
    paso.principal = QStringLiteral("RETENCIO");
    paso.orden = kClave.join(QStringLiteral(", "));
    paso.etiqueta0 = [](const Recordset &r) -> QString {
        return r.Texto(QStringLiteral("TIPO")).trimmed() + QStringLiteral(" - ") +
               r.Texto(QStringLiteral("PROVEEDOR")).trimmed();
    };
    paso.etiqueta1 = [](const Recordset &r) { return fecha(r); };
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

// Inside the callback, false means that the database failed, while true with a note means that the
// row was turned down and the import can go on. guardo is set only when the row was really
// written.
QString Actualizacion::Importo(const Recordset &fila, bool &detengo)
{
    // A withholding of another type than the one chosen is not the run's: not counted.
    if (!Tipo.isEmpty() && fila.Texto(QStringLiteral("TIPO")).trimmed() != Tipo)
        return {};
    // Counted before the checks, so a duplicate or a row with an unknown supplier is read but not
    // added.
    ++m_leidos;
    return FilasDocumento::ImportoDocumento(
        QStringLiteral("Retenciones"), m_altas, detengo, [&](QString &nota, bool &guardo) {
            bool hay = false;
            if (!HayEnEmpresa(QStringLiteral("SELECT NRORETEN FROM RETENCIO WHERE ") +
                                  FilasDocumento::CondicionClave(kClave),
                              FilasDocumento::ValoresClave(fila, kClave, true),
                              QStringLiteral("Comprobante Unico"), hay))
                return false;
            // Checked before the supplier, so a repeated withholding is reported as a duplicate
            // even if its supplier does not exist. The row already in the company is left as it
            // is.
            if (hay) {
                nota = QStringLiteral("Alta Duplicada");
                return true;
            }
            if (!HayEnEmpresa(QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE NUMERO=?"),
                              {fila.Texto(QStringLiteral("PROVEEDOR")).trimmed()},
                              QStringLiteral("Comprobante Unico"), hay))
                return false;
            if (!hay) {
                nota = QStringLiteral("Proveedor Inexistente");
                return true;
            }
            bool fallo = false;
            const QDateTime ahora = QDateTime::currentDateTime();
            if (!FilasDocumento::EscriboEnDocumento(
                    QStringLiteral("RETENCIO"), QStringLiteral("Retenciones"), fila, nota, fallo,
                    [&ahora](Recordset &nuevo) {
                        // The new row carries the moment of this import as its FECTRANS.
                        nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                    }))
                return !fallo;
            // Reached only after a successful write; a row that was refused without a database
            // failure returned true above and left guardo unset.
            guardo = true;
            return true;
        });
}

QString Actualizacion::Cabecera()
{
    return QStringLiteral("T.R. Proveedor   Fecha    Comprobante    Observaciones");
}

// Builds the same novelty twice: trimmed cells for the columns, and a fixed-width line from the
// untrimmed fields. The supplier always takes 7 places, so "123" gets four blanks and "12345678"
// is cut to "1234567".
QString Actualizacion::LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas)
{
    const QString tipo = fila.Texto(QStringLiteral("TIPO"));
    const QString proveedor = fila.Texto(QStringLiteral("PROVEEDOR"));
    const QString numero = fila.Texto(QStringLiteral("NRORETEN"));
    celdas = {tipo.trimmed(), proveedor.trimmed(), fecha(fila), numero.trimmed(), nota};
    return QLatin1Char(' ') + tipo + QStringLiteral("   ") +
           proveedor.leftJustified(7, u' ', true) + QStringLiteral("   ") + fecha(fila) +
           QLatin1Char(' ') + numero + QStringLiteral("   ") + nota;
}

// What was read and not added is given as ignored: 7 read and 5 added pass 2 and 5.
QString Actualizacion::Totales() const
{
    return ListadoNovedades::TotalesDeDocumentos(m_leidos - m_altas, m_altas);
}

} // namespace Consolidador::Retenciones
