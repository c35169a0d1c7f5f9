// The assignment of suppliers to requisition items on SQLite and on PostgreSQL: which items a
// buyer lists, the lines each run inserts and what it passes over, the removal that approved
// and generated lines refuse, installation NESK's one number per run, and a run whose insert
// fails leaving none of its lines.

#include "AsignacionProveedores.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using Dialogos::Respuesta;

class AsignacionDeProveedores : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.Sucursal = QStringLiteral("0001");
        PerfilUsuario = QStringLiteral("COMPRAS");
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PROVEEDOR,PRECIOREP) VALUES "
                               "('A1','Tornillo','0000009',12.5)"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A2','Tuerca')"));
        for (const char *p : {"0000001", "0000002", "0000009"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CONDCPA) VALUES "
                                   "('%1','Proveedor %1','07')")
                        .arg(QLatin1String(p)));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    // A requisition of department D01 issued on `emision` with its header's approval columns.
    void cabeza(const char *numero, const char *aprobacion, const QDate &emision = {2026, 5, 10})
    {
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,%1) VALUES "
                               "('D01','%2','%3',%4)")
                    .arg(QString::fromLatin1(aprobacion).section(u'=', 0, 0), QLatin1String(numero),
                         emision.toString(Qt::ISODate),
                         QString::fromLatin1(aprobacion).section(u'=', 1)));
    }
    void item(const char *numero, const char *item, const char *articulo,
              const char *comprador = "COMPRAS", const char *extra = "")
    {
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,PRESENT,"
                               "BULTOS,CANTIDAD,FECVENC,COMPRADOR%1) VALUES ('D01','%2','%3','%4',"
                               "'UN',2,24,'2026-06-01','%5'%6)")
                    .arg(*extra
                             ? QStringLiteral(",") + QString::fromLatin1(extra).section(u'=', 0, 0)
                             : QString(),
                         QLatin1String(numero), QLatin1String(item), QLatin1String(articulo),
                         QLatin1String(comprador),
                         *extra ? QStringLiteral(",") + QString::fromLatin1(extra).section(u'=', 1)
                                : QString()));
    }
    QStringList
    listados(AsignacionProveedores::Condicion condicion = AsignacionProveedores::Condicion::Todos,
             const QString &usuario = QStringLiteral("COMPRAS"))
    {
        const AsignacionProveedores::Condiciones c =
            AsignacionProveedores::CondicionItems(usuario, {2026, 5, 1}, {2026, 5, 31}, condicion);
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst,
                                        AsignacionProveedores::kSelectItems + c.where +
                                            QLatin1Char(' ') + AsignacionProveedores::kOrdenItems,
                                        c.valores, 3, 3, Gestion());
        QStringList l;
        for (; !rst.Eof(); rst.MoveNext())
            l << rst.Texto(QStringLiteral("NUMERO")).trimmed() + u'/' +
                     rst.Texto(QStringLiteral("ITEM")).trimmed();
        return l;
    }
    QStringList lineas()
    {
        return columna(
            QStringLiteral("SELECT NUMERO || '/' || ITEM || '/' || PROVEEDOR FROM REQPROV ORDER BY "
                           "NUMERO,ITEM,PROVEEDOR"));
    }
    static AsignacionProveedores::Item clave(const char *numero, const char *item)
    {
        return {QStringLiteral("D01"), QLatin1String(numero), QLatin1String(item)};
    }

    std::optional<struct DatosGenerales> m_datos;
};

// Each condition of a requisition or item decides whether the buyer lists it; the assigned
// condition splits the listed ones by whether they have a supplier line.
TEST_P(AsignacionDeProveedores, SoloSeListanLosItemsAprobadosDelComprador)
{
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1");                                                // listed
    item("00000001", "02", "A1", "OTRO");                                        // another buyer's
    item("00000001", "03", "A1", "GENERICO");                                    // anyone's
    item("00000001", "04", "A1", "COMPRAS", "FECRECHAZO='2026-05-11 10:00:00'"); // rejected
    cabeza("00000002", "REQAPROB2='S'"); // second level pending
    item("00000002", "01", "A1");
    cabeza("00000003", "REQAPROB2='N'"); // needs no second level
    item("00000003", "01", "A1");
    cabeza("00000004", "USRAPROB2='JEFE'", {2026, 4, 30}); // issued before the range
    item("00000004", "01", "A1");
    cabeza("00000005", "USRAPROB2='JEFE'", {2026, 6, 1}); // after it
    item("00000005", "01", "A1");
    EXPECT_EQ(listados(), (QStringList{QStringLiteral("00000001/01"), QStringLiteral("00000001/03"),
                                       QStringLiteral("00000003/01")}));
    ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR) VALUES "
                           "('D01','00000001','03','0000001')"));
    EXPECT_EQ(listados(AsignacionProveedores::Condicion::Asignados),
              QStringList{QStringLiteral("00000001/03")});
    EXPECT_EQ(listados(AsignacionProveedores::Condicion::NoAsignados),
              (QStringList{QStringLiteral("00000001/01"), QStringLiteral("00000003/01")}));
}

// The buyer's code is bound: one with a quote lists its own items and no one else's.
TEST_P(AsignacionDeProveedores, ElCompradorConComillaListaLosSuyos)
{
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1", "O''BRIEN");
    item("00000001", "02", "A1");
    EXPECT_EQ(listados(AsignacionProveedores::Condicion::Todos, QStringLiteral("O'BRIEN")),
              QStringList{QStringLiteral("00000001/01")});
    EXPECT_TRUE(listados(AsignacionProveedores::Condicion::Todos, QStringLiteral("X' OR '1'='1"))
                    .isEmpty());
}

// Suppliers of the relation: one already assigned is told and passed over, the others get a
// line with the item's quantities; nothing else of the line is a number of a request.
TEST_P(AsignacionDeProveedores, UnProveedorYaAsignadoSeAvisaYLosDemasSeInsertan)
{
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1");
    ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(clave("00000001", "01"),
                                                         {QStringLiteral("0000002")}));
    ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(
        clave("00000001", "01"),
        {QStringLiteral("0000001"), QStringLiteral("0000002"), QStringLiteral("0000009")}));
    EXPECT_TRUE(
        dialogos.textos().contains(QStringLiteral("Ya esta asignado el Proveedor 0000002.")));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("00000001/01/0000001"),
                                     QStringLiteral("00000001/01/0000002"),
                                     QStringLiteral("00000001/01/0000009")}));
    EXPECT_EQ(
        columna(QStringLiteral(
                    "SELECT PRESENT || '/' || BULTOS || '/' || CANTIDAD || '/' || ESTADO || '/' || "
                    "REQAPROB2 || REQAPROB3 || SUGERIDO || COMPRAR || MONEDA || '/' || "
                    "COALESCE(NROPCO,'-') FROM REQPROV WHERE PROVEEDOR='0000001'"))
            .value(0)
            .remove(QStringLiteral(".0")),
        QStringLiteral("UN/2/24/N/SSNNP/-"));
    EXPECT_EQ(columna(QStringLiteral("SELECT FECASIG FROM REQPROV WHERE PROVEEDOR='0000001'"))
                  .value(0)
                  .left(10),
              QDate::currentDate().toString(Qt::ISODate));
}

// The automatic run gives each item its own supplier, else its article's, passes over an item
// with neither, and ends with "Proceso Terminado"; No to its question does nothing.
TEST_P(AsignacionDeProveedores, LaAsignacionAutomaticaTomaElProveedorDelItemOElDelArticulo)
{
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1", "COMPRAS", "PROVEEDOR='0000002'");
    item("00000001", "02", "A1");
    item("00000001", "03", "A2");
    const std::vector<AsignacionProveedores::Item> items{
        clave("00000001", "01"), clave("00000001", "02"), clave("00000001", "03")};
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(AsignacionProveedores::AsignoAutomatico(items));
    EXPECT_TRUE(lineas().isEmpty());
    for (int vez = 0; vez < 2; ++vez) {
        dialogos.olvido();
        dialogos.respondo(Respuesta::Si);
        EXPECT_TRUE(AsignacionProveedores::AsignoAutomatico(items));
        EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Proceso Terminado")));
        // The second run finds both already assigned and passes over them silently.
        EXPECT_EQ(lineas(), (QStringList{QStringLiteral("00000001/01/0000002"),
                                         QStringLiteral("00000001/02/0000009")}));
        EXPECT_FALSE(dialogos.textos().join(u'\n').contains(QStringLiteral("Ya esta asignado")));
    }
}

// Approved and generated lines are never removed; any other goes after its question.
TEST_P(AsignacionDeProveedores, LasLineasAprobadasOGeneradasNoSeEliminan)
{
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1");
    struct Caso
    {
        const char *estado;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"A", "La Asignación al proveedor 0000001 esta Aprobada, No se puede eliminar"},
        {"G", "La Asignación al proveedor 0000001 esta Generada, No se puede eliminar"},
    };
    ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,PROVEEDOR,ESTADO) "
                           "VALUES ('D01','00000001','01','0000001','N')"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.estado);
        dialogos.olvido();
        // As the grid showed it, and as another workstation left it after the grid was read.
        EXPECT_FALSE(AsignacionProveedores::EliminoAsignacion(
            clave("00000001", "01"), QStringLiteral("0000001"), QLatin1String(c.estado)));
        ejecuto(QStringLiteral("UPDATE REQPROV SET ESTADO='%1'").arg(QLatin1String(c.estado)));
        dialogos.respondo(Respuesta::Si);
        EXPECT_FALSE(AsignacionProveedores::EliminoAsignacion(
            clave("00000001", "01"), QStringLiteral("0000001"), QStringLiteral("N")));
        EXPECT_EQ(dialogos.textos().count(QString::fromUtf8(c.mensaje)), 2);
        EXPECT_EQ(lineas().size(), 1);
        ejecuto(QStringLiteral("UPDATE REQPROV SET ESTADO='N'"));
    }
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(AsignacionProveedores::EliminoAsignacion(
        clave("00000001", "01"), QStringLiteral("0000001"), QStringLiteral("N")));
    EXPECT_EQ(lineas().size(), 1);
    dialogos.respondo(Respuesta::Si);
    EXPECT_TRUE(AsignacionProveedores::EliminoAsignacion(
        clave("00000001", "01"), QStringLiteral("0000001"), QStringLiteral("N")));
    EXPECT_TRUE(lineas().isEmpty());
}

// An item or a line another workstation deleted after the grid was read: the record's
// "Inexistente." and nothing written.
TEST_P(AsignacionDeProveedores, UnaFilaBorradaEnOtroPuestoSeAvisaYNoSeEscribe)
{
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1");
    const auto inexistente = [this] {
        return dialogos.textos().filter(QStringLiteral("Inexistente.")).size();
    };
    EXPECT_FALSE(AsignacionProveedores::AsignoProveedores(clave("00000001", "09"),
                                                          {QStringLiteral("0000001")}));
    EXPECT_EQ(inexistente(), 1);
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(AsignacionProveedores::AsignoAutomatico({clave("00000001", "09")}));
    EXPECT_EQ(inexistente(), 2);
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(AsignacionProveedores::EliminoAsignacion(
        clave("00000001", "01"), QStringLiteral("0000001"), QStringLiteral("N")));
    EXPECT_EQ(inexistente(), 3);
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("Proceso Terminado")));
}

// Installation NESK: every line of one run carries the run's request number and the supplier's
// purchase condition; a run that inserts nothing still uses its number up.
TEST_P(AsignacionDeProveedores, EnNeskCadaCorridaTieneUnNumero)
{
    DatosGenerales.NMOD = QStringLiteral("NESK");
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1");
    ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(
        clave("00000001", "01"), {QStringLiteral("0000001"), QStringLiteral("0000002")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT DISTINCT NROPCO || '/' || CONDCOMPRA || '/' || "
                                     "PRECIO FROM REQPROV"))
                  .value(0)
                  .remove(QStringLiteral("0000")),
              QStringLiteral("0001/07/12.5"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(DISTINCT NROPCO) FROM REQPROV")).value(0),
              QStringLiteral("1"));
    ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(clave("00000001", "01"),
                                                         {QStringLiteral("0000001")}));
    ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(clave("00000001", "01"),
                                                         {QStringLiteral("0000009")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROPCO FROM REQPROV WHERE PROVEEDOR='0000009'")),
              QStringList{QStringLiteral("00000003")});
}

// A run whose second insert fails leaves none of its lines, nor its number.
TEST_P(AsignacionDeProveedores, UnaInsercionQueFallaNoDejaNingunaLinea)
{
    DatosGenerales.NMOD = QStringLiteral("NESK");
    cabeza("00000001", "USRAPROB2='JEFE'");
    item("00000001", "01", "A1");
    const QStringList proveedores{QStringLiteral("0000001"), QStringLiteral("0000002")};
    int segunda = 0;
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        Transaccion exterior(*ConexionGestion);
        ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(clave("00000001", "01"), proveedores));
        int inserciones = 0;
        for (int n = 0; n < cuenta.sentencias().size() && segunda == 0; ++n)
            if (cuenta.sentencias().at(n).contains(QStringLiteral("INSERT INTO REQPROV")) &&
                ++inserciones == 2)
                segunda = n + 1;
        exterior.rollback();
    }
    ASSERT_GT(segunda, 0);
    {
        ConexionQueFalla falla(*ConexionGestion, segunda);
        EXPECT_FALSE(
            AsignacionProveedores::AsignoProveedores(clave("00000001", "01"), proveedores));
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_TRUE(lineas().isEmpty());
    ASSERT_TRUE(AsignacionProveedores::AsignoProveedores(clave("00000001", "01"),
                                                         {QStringLiteral("0000009")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROPCO FROM REQPROV")),
              QStringList{QStringLiteral("00000001")});
}

TMOX_MOTORES_DE_PRUEBA(AsignacionDeProveedores);

} // namespace
