// The audit viewer's filters and queries, on SQLite and on PostgreSQL: whole days, each list's
// code bound as a value (an apostrophe is only a character), the operations of each menu, and
// the tables it offers.

#include "Conexiones.h"
#include "ConsultaAuditoria.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using namespace ConsultaAuditoria;

// Keeps the order of the list and its empty codes, so the comparisons below also check the order
// of each menu.
QStringList codigos(const QList<Entrada> &lista)
{
    QStringList c;
    for (const Entrada &e : lista)
        c << e.codigo;
    return c;
}

TEST(ListasDeAuditoria, CadaMenuConSusOperaciones)
{
    // The list opens with an empty code, and an empty filter given to Auditoria restricts nothing.
    // Without a menu the general operations N, M and E follow.
    EXPECT_EQ(codigos(Operaciones({})), (QStringList{{}, "N", "M", "E"}));
    // FC does not extend the general list: it has no E, and its N carries a description of its
    // own, checked next at index 1.
    EXPECT_EQ(codigos(Operaciones(QStringLiteral("FC"))),
              (QStringList{{}, "N", "M", "B", "F", "R"}));
    EXPECT_EQ(Operaciones(QStringLiteral("FC"))[1].descripcion,
              QStringLiteral("Facturación Mayorista"));
    EXPECT_EQ(codigos(Operaciones(QStringLiteral("PT"))),
              (QStringList{{}, "N", "M", "E", "1", "2", "3", "S"}));
    EXPECT_EQ(codigos(Operaciones(QStringLiteral("ST"))), (QStringList{{}, "N", "M", "E", "D"}));
    EXPECT_EQ(codigos(Operaciones(QStringLiteral("UD"))), (QStringList{{}, "N", "M", "E"}));
    const QList<Entrada> menus = Menus();
    // Stops the test here on a wrong size, before the list is indexed.
    ASSERT_EQ(menus.size(), 43);
    EXPECT_EQ(menus[1].codigo, QStringLiteral("LG"));
    EXPECT_EQ(menus.last().descripcion, QStringLiteral("Opciones"));
}

TEST(ListasDeAuditoria, SoloLasTablasConocidasDelCatalogo)
{
    // Names are matched without regard to case and come back in capitals. AUDITA is in neither
    // answer, VALOR is in both, and only the first list opens with an empty code.
    const Tablas t = TablasConocidas({QStringLiteral("ctapro"), QStringLiteral("AUDITA"),
                                      QStringLiteral("CTAPROCOMP"), QStringLiteral("VALOR"),
                                      QStringLiteral("CTACLICOMP")});
    EXPECT_EQ(codigos(t.auditoria), (QStringList{{}, "CTAPRO", "CTAPROCOMP", "VALOR"}));
    EXPECT_EQ(codigos(t.cambios), (QStringList{"VALOR", "CTACLICOMP"}));
    EXPECT_FALSE(Cambios(QStringLiteral("AUDITA"), QDate::currentDate(), QDate::currentDate(), {}));
    // The name has to match a known table as a whole; text added after a known name makes it
    // unknown.
    EXPECT_FALSE(Cambios(QStringLiteral("VALOR; DROP TABLE X"), QDate::currentDate(),
                         QDate::currentDate(), {}));
    const auto valor = Cambios(QStringLiteral("VALOR"), QDate(2024, 1, 1), QDate(2024, 1, 2),
                               QStringLiteral("ANA"));
    ASSERT_TRUE(valor);
    // The upper limit is exclusive, which lets a last day count up to its final instant whatever
    // the time of the row.
    EXPECT_EQ(valor->where, QStringLiteral("WHERE FECMODI>=? AND FECMODI<? AND USRMODI=?"));
    EXPECT_EQ(valor->orden, QStringLiteral("ORDER BY FECMODI DESC"));
}

class ConsultaDeAuditoria : public EmpresaDePrueba
{
protected:
    // The values are bound in the column order of the INSERT, with the user before the date, which
    // is not the order of the parameters.
    void fila(const char *fecha, const char *usuario, const char *menu, const char *operacion,
              const char *clave)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,TABLA) "
                           "VALUES (?,?,?,?,?,?)"),
            {QString::fromLatin1(usuario),
             QDateTime::fromString(QString::fromLatin1(fecha), Qt::ISODate),
             QString::fromLatin1(menu), QString::fromLatin1(operacion), QString::fromLatin1(clave),
             QStringLiteral("OPCABEZA")}));
    }
    // Runs the condition as the viewer's query would be built: the filter, a blank, the order, and
    // the values for its question marks. The keys keep the order of the rows, so callers check the
    // sorting too.
    QStringList claves(const Condicion &c)
    {
        Recordset rst = LecturaDe(
            *ConexionGestion, QStringLiteral("SELECT * FROM AUDITA ") + c.where + u' ' + c.orden,
            c.valores);
        QStringList lista;
        for (; !rst.Eof(); rst.MoveNext())
            lista << rst.Texto(QStringLiteral("CLAVE"));
        return lista;
    }
};

TEST_P(ConsultaDeAuditoria, DiasEnterosYCadaFiltroPorSuValor)
{
    // The rows sit on both edges of 10 May: one second before it, its first second, its last
    // second and the first second of the 11th.
    fila("2024-05-09T23:59:59", "ANA", "PT", "3", "antes");
    fila("2024-05-10T00:00:00", "ANA", "PT", "3", "inicio");
    fila("2024-05-10T13:30:00", "O'NEIL", "PT", "2", "tarde");
    fila("2024-05-10T23:59:59", "ANA", "OP", "N", "fin");
    fila("2024-05-11T00:00:00", "ANA", "PT", "3", "despues");
    const QDate dia(2024, 5, 10);
    EXPECT_EQ(claves(ConsultaAuditoria::Auditoria(dia, dia, {}, {}, {}, {})),
              (QStringList{"fin", "tarde", "inicio"}));
    // The last day is included, so midnight of the 11th enters. "tarde" drops out for its
    // operation 2 and "fin" for its menu OP.
    EXPECT_EQ(claves(ConsultaAuditoria::Auditoria(dia, dia.addDays(1), QStringLiteral("PT"),
                                                  QStringLiteral("3"), {}, {})),
              (QStringList{"despues", "inicio"}));
    EXPECT_EQ(claves(ConsultaAuditoria::Auditoria(dia, dia, {}, {}, {}, QStringLiteral("O'NEIL"))),
              QStringList{"tarde"});
    // Every row has the table OPCABEZA, so the empty result comes from the user filter: the whole
    // text is compared as one name, which no row has.
    EXPECT_EQ(claves(ConsultaAuditoria::Auditoria(dia, dia, {}, {}, QStringLiteral("OPCABEZA"),
                                                  QStringLiteral("ANA' OR '1'='1"))),
              QStringList{});
}

TMOX_MOTORES_DE_PRUEBA(ConsultaDeAuditoria);

} // namespace
