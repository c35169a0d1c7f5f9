/*
 * Builds the SQL text and picks the connection for a lookup list, taking the source from the
 * company's mode in DatosGenerales.ImpProv. Armo empties the parts of the statement and hands the
 * state to one of two internal builders, which either fill it or answer false; opening the list is
 * left to the caller. The remaining functions turn the caller's text into a kind and the kind into
 * window texts, and keep no state.
 */
#include "ConsultaCuentasContables.h"

#include "Conexiones.h"
#include "ConsultaGeneral.h"
#include "DatosGenerales.h"

namespace ConsultaCuentasContables {

namespace {

// The code and name columns of the accounting program's table of the kind (and, for accounts,
// whether they ask for a cost centre and a business area), the rows it marks as imputable.
bool EnContabilidad(Clase clase, EstadoGrilla &estado)
{
    // Leaving before the first write keeps the statement as empty as Armo left it, so false comes
    // with no half-built select.
    if (!ConexionContabilidad)
        return false;
    const char *tabla = "CUENTAS", *codigo = "NROCUENTA", *nombre = "NOMCUENTA";
    if (clase != Clase::Cuentas) {
        tabla = clase == Clase::CentrosCosto ? "CCOSTOS" : "CCOSTO2";
        codigo = "CCOSTO";
        nombre = "NOMBRE";
    }
    estado.conexion = ConexionContabilidad.get();
    // The aliases are what the grid columns bind to, so they must match the DataField names of the
    // window. Cost centres give "SELECT CCOSTO AS CODIGO, NOMBRE AS DESCRIPCION FROM CCOSTOS"; for
    // accounts %3 adds the two flag columns.
    estado.select = QStringLiteral("SELECT %1 AS CODIGO, %2 AS DESCRIPCION%3 FROM %4")
                        .arg(QLatin1String(codigo), QLatin1String(nombre),
                             clase == Clase::Cuentas
                                 ? QStringLiteral(", GENCCOSTO AS GENCC, GENANEGOC AS GENAN")
                                 : QString(),
                             QLatin1String(tabla));
    estado.where = QStringLiteral(" WHERE IMPUTABLEO='S'");
    estado.orden = QStringLiteral(" ORDER BY ") + QLatin1String(codigo);
    return true;
}

// The coded-table family of the kind: accounts "SI431" (their names 30 characters, then
// whether they ask for a cost centre and a business area), cost centres "SI441" (25).
bool EnTablas(Clase clase, EstadoGrilla &estado)
{
    if (clase == Clase::AreasNegocio)
        return false;
    ConsultaGeneral::Pedido pedido;
    pedido.Prefijo = clase == Clase::Cuentas ? QStringLiteral("SI431") : QStringLiteral("SI441");
    pedido.LargoCodigo = 12;
    pedido.LargoDescripcion = clase == Clase::Cuentas ? 30 : 25;
    estado.conexion = ConexionGestionData.get();
    if (!ConsultaGeneral::ProcesaSQL(ConsultaGeneral::Tipo::Tablas, pedido, {}, estado))
        return false;
    // The flags follow the 30 characters of the name inside FUNCION, hence positions 31 and 32.
    // This relies on ProcesaSQL writing " FROM TABLAS" exactly so: if the text is not found,
    // replace changes nothing and the select goes out without GENCC and GENAN.
    if (clase == Clase::Cuentas)
        estado.select.replace(
            QStringLiteral(" FROM TABLAS"),
            QStringLiteral(
                ", MID$(FUNCION,31,1) AS GENCC, MID$(FUNCION,32,1) AS GENAN FROM TABLAS"));
    return true;
}

} // namespace

Clase ClaseDe(const QString &pedido)
{
    // Outer blanks are dropped but case counts: " CC " gives cost centres, while "cc" falls
    // through to accounts.
    const QString p = pedido.trimmed();
    if (p == QLatin1String("CC"))
        return Clase::CentrosCosto;
    if (p == QLatin1String("AN"))
        return Clase::AreasNegocio;
    return Clase::Cuentas;
}

QString Titulo(Clase clase)
{
    switch (clase) {
    case Clase::CentrosCosto:
        return QStringLiteral("Consulta de Centros de Costos");
    case Clase::AreasNegocio:
        return QStringLiteral("Consulta de Areas de Negocios");
    case Clase::Cuentas:
        break;
    }
    return QStringLiteral("Consulta de Cuentas Contables");
}

QString NombreGrilla(Clase clase)
{
    switch (clase) {
    case Clase::CentrosCosto:
        return QStringLiteral("CONSULTA CENTRO DE COSTOS");
    case Clase::AreasNegocio:
        return QStringLiteral("CONSULTA AREA DE NEGOCIO");
    case Clase::Cuentas:
        break;
    }
    return QStringLiteral("CONSULTA CUENTAS CONTABLES");
}

bool Armo(Clase clase, EstadoGrilla &estado)
{
    // Cleared before the mode is looked at, so that a state used for an earlier list cannot keep
    // its statement when this call answers false. The grid, name and connection are not reset
    // here.
    estado.select.clear();
    estado.where.clear();
    estado.filtro.clear();
    estado.orden.clear();
    estado.valoresWhere.clear();
    estado.valoresFiltro.clear();
    const QString &modo = DatosGenerales.ImpProv;
    if (modo == QLatin1String("T"))
        return EnTablas(clase, estado);
    if (modo == QLatin1String("C"))
        return EnContabilidad(clase, estado);
    return false;
}

} // namespace ConsultaCuentasContables
