/*
 * Adapts the shared lookup base to suppliers: LadoProveedores describes the titles, columns and
 * statements, the constructor passes that description to ConsultaPartes, and the overrides
 * WhereRango and Elijo supply the range condition and the choice. A choice leaves through two
 * globals, filled before accept closes the dialog.
 */
#include "FRMConsultaProveedores.h"

#include "BrowseGrid.h"
#include "ConsultaProveedores.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"

namespace {

ConsultaPartes::Lado LadoProveedores()
{
    // The select carries no condition of its own and ends in a blank; the condition is kept apart
    // in inicial, which brings its own WHERE or is empty. It is worked out anew for each window,
    // from the profile in force then.
    return {.nombre = QStringLiteral("FRMConsultaProveedores"),
            .titulo = QStringLiteral("Consulta de Proveedores"),
            .pestanas = QStringLiteral("TABDatos"),
            .lista = QStringLiteral("&Proveedores"),
            .tipo = QStringLiteral("P"),
            .seccion = QStringLiteral("Consulta Proveedores"),
            .forma = {.lado = ConsultaCuentaValores::Lado::Proveedor,
                      .boton = QStringLiteral("Ac&tualizar"),
                      .selectCuenta = QStringLiteral(
                          "SELECT CABEZA,CODCABEZA,LETRA,NROREAL,FECEMISION,FECVENC,FECCONTAB,"
                          "TOTALML,SALDOML,TOTALME,SALDOME,MONEDAORIG,COTIZACION FROM CTAPRO"),
                      .ordenCuenta = QStringLiteral(" ORDER BY PROVEEDOR,CABEZA,CODCABEZA"),
                      .monedaPrimero = true,
                      .importeLocal = "Importe M.Local",
                      .nombre = QStringLiteral("Consulta Proveedores")},
            .columnas = ConsultaPartes::ColumnasParte(true),
            .select = QStringLiteral(
                "SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,FECINHAB,CUIT,"
                "AGRUPA,IMPUESTO,TELEFONOS,AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM PROVEEDO "),
            .inicial = ConsultaProveedores::WhereProveedores(),
            .focoAlVolver = true};
}

} // namespace

FRMConsultaProveedores::FRMConsultaProveedores(QWidget *padre)
    : ConsultaPartes(padre, LadoProveedores())
{
}

FRMConsultaProveedores::~FRMConsultaProveedores() = default;

void FRMConsultaProveedores::Elijo()
{
    // Without a current code the window stays open and neither global is touched.
    const QString codigo = MenuABM::CodigoActual(*Tabla());
    if (codigo.isEmpty())
        return;
    CodigoConsulta = codigo;
    // The name is read from the same current row as the code, so the two answers belong together.
    RutinasGenerales::ParametrosTexto[0] = Tabla()->Texto(Tabla()->FilaActual(), 1).trimmed();
    accept();
}

ConsultaCuentaValores::Parte FRMConsultaProveedores::WhereRango(const QString &desde,
                                                                const QString &hasta) const
{
    return ConsultaProveedores::WhereRango(desde, hasta);
}
