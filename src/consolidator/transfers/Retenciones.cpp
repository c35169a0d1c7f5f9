/*
 * Copies the company's withholdings of a date range and branch into the intermediate database, and
 * brings them back one row at a time. On export, Corro hands CorroDocumentos a body that reads
 * RETENCIO in key order and leaves the copying to CopioFilasDeSucursal. On import, Paso describes
 * the table, order and labels and gives a row callback that ends in Importo, where the checks and
 * the write run inside ImportoDocumento.
 */
#include "Retenciones.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "GeneracionODPT.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace Consolidador::Retenciones {

namespace {

// These four columns order both directions, tell the export what to copy by and give
// ControloDocumento its key, so a change here alters all of them together.
const QStringList kClave = {QStringLiteral("TIPO"), QStringLiteral("PROVEEDOR"),
                            QStringLiteral("FECRETEN"), QStringLiteral("NRORETEN")};

// A null date gives an invalid QDate, whose text is empty.
QString fecha(const Recordset &r)
{
    return r.Fields(QStringLiteral("FECRETEN")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

PasoExportacion::Fin Generacion::Corro(PasoExportacion &paso, const Seleccion &s)
{
    // Reset here so that a second run of the same object does not add to the first run's count.
    m_copiadas = 0;
    const QString sucursal = GeneracionODPT::Sucursal(s.sucursal);
    return paso.CorroDocumentos({QStringLiteral("RETENCIO")}, QStringLiteral("RETENCIO"), [&] {
        clsConexion &cn = *ConexionGestion;
        // The statement has two placeholders in every case, so a blank upper date is bound as
        // kSinTope instead of dropping its condition. Both ends are included.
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
        const bool sigo = CopioFilasDeSucursal(
            paso, filas, retenciones, QStringLiteral("NRORETEN"), sucursal,
            [&paso](const Recordset &fila) {
                paso.Muestro(0, fila.Texto(QStringLiteral("TIPO")).trimmed() + QLatin1Char(' ') +
                                    fila.Texto(QStringLiteral("PROVEEDOR")).trimmed());
                paso.Muestro(1, fecha(fila));
                paso.Muestro(2, fila.Texto(QStringLiteral("NRORETEN")).trimmed());
            },
            QStringLiteral("Actualiza Retenciones"), m_copiadas);
        cn.CloseRecordset(filas);
        return sigo;
    });
}

PasoImportacion::Paso Actualizacion::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("RETENCIO")};
    paso.principal = QStringLiteral("RETENCIO");
    paso.orden = kClave.join(QStringLiteral(", "));
    paso.etiqueta0 = [](const Recordset &r) -> QString {
        return r.Texto(QStringLiteral("TIPO")).trimmed() + QStringLiteral(" - ") +
               r.Texto(QStringLiteral("PROVEEDOR")).trimmed();
    };
    paso.etiqueta1 = [](const Recordset &r) { return fecha(r); };
    // The callback keeps a pointer to this object, which must outlive the step returned.
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString Actualizacion::Importo(const Recordset &fila, bool &detengo)
{
    // A withholding of another type than the one chosen is not the run's: not counted.
    if (!Tipo.isEmpty() && fila.Texto(QStringLiteral("TIPO")).trimmed() != Tipo)
        return {};
    ++m_leidos;
    // The body has three outcomes: false when a check or the write failed, true with guardo unset
    // when the row is left out, and true with guardo set when it was written.
    return FilasDocumento::ImportoDocumento(
        QStringLiteral("Retenciones"), m_altas, detengo, [&](QString &nota, bool &guardo) {
            if (!FilasDocumento::ControloDocumento(
                    QStringLiteral("RETENCIO"), kClave,
                    FilasDocumento::ValoresClave(fila, kClave, true),
                    fila.Texto(QStringLiteral("PROVEEDOR")).trimmed(), nota))
                return false;
            if (!nota.isEmpty())
                return true;
            bool fallo = false;
            // False with fallo unset means the row was turned down, not that the write broke, so
            // the body still answers true.
            if (!FilasDocumento::EscriboCabezaLlegada(
                    QStringLiteral("RETENCIO"), QStringLiteral("Retenciones"), fila, nota, fallo))
                return !fallo;
            guardo = true;
            return true;
        });
}

QString Actualizacion::Cabecera()
{
    return QStringLiteral("T.R. Proveedor   Fecha    Comprobante    Observaciones");
}

QString Actualizacion::LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas)
{
    const QString tipo = fila.Texto(QStringLiteral("TIPO"));
    const QString proveedor = fila.Texto(QStringLiteral("PROVEEDOR"));
    const QString numero = fila.Texto(QStringLiteral("NRORETEN"));
    celdas = {tipo.trimmed(), proveedor.trimmed(), fecha(fila), numero.trimmed(), nota};
    // The supplier is cut as well as padded: 4 characters gain three blanks, and 9 lose the last
    // two. The cells carry trimmed values, while this line keeps type and number as stored.
    return QLatin1Char(' ') + tipo + QStringLiteral("   ") +
           proveedor.leftJustified(7, u' ', true) + QStringLiteral("   ") + fecha(fila) +
           QLatin1Char(' ') + numero + QStringLiteral("   ") + nota;
}

} // namespace Consolidador::Retenciones
