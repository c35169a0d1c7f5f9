// The article a document import adds for an item, on SQLite and on PostgreSQL, inside the
// caller's transaction: each mode's description and marks, an existing article's costs, and a
// failed addition that answers failure without a note.

#include "AltaArticuloConsolidacion.h"
#include "ClsArticulo.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

namespace {

using Consolidador::AltaArticuloConsolidacion;
using Consolidador::CostosArticulo;

// These tests hand AltaArticuloConsolidacion a one-row recordset built from literals and then read
// ARTICULO back to see what was stored. The function reports through its arguments: the article
// object, the costs and a note. It works within the transaction its caller opened, so the tests
// that open one decide themselves whether to commit it or let it lapse, and they read the table
// after that.
class AltaDeArticulo : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        dialogos.soloLosEsperados();
    }
    // An item row with the columns and values given.
    static Recordset item(const QString &columnas)
    {
        // A SELECT without FROM yields exactly one row, and lets a case leave out columns that its
        // mode has no use for, such as DESCART in mode I.
        return LecturaDe(*ConexionGestion, QStringLiteral("SELECT ") + columnas);
    }
    // The parameter hides the fixture's own columna() method, so the query goes through primero().
    QString campo(const char *columna, const QString &numero)
    {
        return primero(QStringLiteral("SELECT %1 FROM ARTICULO WHERE NUMERO='%2'")
                           .arg(QString::fromLatin1(columna), numero));
    }
    // The result is trimmed so that padding does not count. A missing row gives "<ninguno>", which
    // keeps it apart from a row whose value is blank.
    QString primero(const QString &consulta)
    {
        const QStringList valores = columna(consulta);
        return valores.isEmpty() ? QStringLiteral("<ninguno>") : valores.first().trimmed();
    }
};

TEST_P(AltaDeArticulo, CadaModoDaSuDescripcionYSusMarcas)
{
    // The first two members are the input, the mode and the item's columns. The rest are the
    // article's number and the values its row must hold afterwards.
    struct Caso
    {
        const char *modo;
        const char *columnas;
        const char *numero;
        const char *descrip;
        const char *modifdescr;
        const char *despacho;
        const char *partida;
    };
    // Values made of spaces count as empty: PARTIDA '  ' leaves the mark at N, and DESCART ' '
    // falls back to the standard description. MODIFDESCR is S just where the item brought its own
    // text, as with 'Tornillo'.
    const Caso casos[] = {
        {"I", "'N1' AS ARTICULO, '01' AS PRESENTA, 'D7' AS DESPACHO, '  ' AS PARTIDA", "N1",
         "ALTA POR CONSOLIDACION", "N", "S", "N"},
        {"P", "'N2' AS ARTICULO, '02' AS PRESENTA, 'Tornillo' AS DESCART", "N2", "Tornillo", "S",
         "N", "N"},
        {"O", "'N3' AS ARTICULO, '03' AS PRESENTA, ' ' AS DESCART", "N3", "ALTA POR CONSOLIDACION",
         "N", "N", "N"},
        // A dispatch on an order item marks nothing: only goods vouchers carry them.
        {"P", "'N4' AS ARTICULO, '01' AS PRESENTA, 'D7' AS DESPACHO, '' AS DESCART", "N4",
         "ALTA POR CONSOLIDACION", "N", "N", "N"},
    };
    for (const Caso &caso : casos) {
        const QString numero = QString::fromLatin1(caso.numero);
        SCOPED_TRACE(caso.numero);
        Transaccion documento(*ConexionGestion);
        ClsArticulo articulo;
        // The costs start out nonzero, so the zeros expected below can come only from the call
        // having reset them for a new article.
        CostosArticulo costos{1, 2, 3, 4};
        QString nota;
        ASSERT_TRUE(AltaArticuloConsolidacion(QString::fromLatin1(caso.modo),
                                              item(QString::fromLatin1(caso.columnas)), articulo,
                                              costos, nota));
        ASSERT_TRUE(documento.commit());
        EXPECT_EQ(nota, QStringLiteral("Alta de Articulo [") + numero + QLatin1Char(']'));
        EXPECT_EQ(costos.PromedioML, 0);
        EXPECT_EQ(costos.UltimaCompraME, 0);
        EXPECT_EQ(articulo.NUMERO().trimmed(), numero);
        EXPECT_EQ(campo("DESCRIP", numero), QString::fromLatin1(caso.descrip));
        EXPECT_EQ(campo("MODIFDESCR", numero), QString::fromLatin1(caso.modifdescr));
        EXPECT_EQ(campo("DESPACHO", numero), QString::fromLatin1(caso.despacho));
        EXPECT_EQ(campo("PARTIDA", numero), QString::fromLatin1(caso.partida));
        EXPECT_EQ(campo("PRESVENTA", numero), campo("PRESCOMPRA", numero));
        EXPECT_EQ(campo("IMPUESTOS", numero), QStringLiteral("01"));
        EXPECT_EQ(campo("EXPLOSION", numero), QStringLiteral("9"));
    }
}

// The item carries 'E1 ' with a trailing space and must still find 'E1', so the table keeps its
// single row. The note starts as "algo" to prove that the call empties it, and the four costs
// differ from one another so that a swapped column would show.
TEST_P(AltaDeArticulo, UnArticuloExistenteDaSusCostosYNingunaNota)
{
    ejecuto(
        QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRULTCPAML,PRULTCPAME,PPPML,PPPME) "
                       "VALUES ('E1','Existe',10.5,2,8,1.5)"));
    ClsArticulo articulo;
    CostosArticulo costos;
    QString nota = QStringLiteral("algo");
    ASSERT_TRUE(AltaArticuloConsolidacion(
        QStringLiteral("I"), item(QStringLiteral("'E1 ' AS ARTICULO, '01' AS PRESENTA")), articulo,
        costos, nota));
    EXPECT_TRUE(nota.isEmpty());
    EXPECT_EQ(costos.UltimaCompraML, 10.5);
    EXPECT_EQ(costos.UltimaCompraME, 2);
    EXPECT_EQ(costos.PromedioML, 8);
    EXPECT_EQ(costos.PromedioME, 1.5);
    EXPECT_EQ(articulo.DESCRIP().trimmed(), QStringLiteral("Existe"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM ARTICULO")),
              QStringList{QStringLiteral("1")});
}

// D0 is stored before the transaction opens and deleted inside it. Finding D0 again at the end,
// and no F1, proves that the failed addition neither committed the caller's work nor left a row of
// its own.
TEST_P(AltaDeArticulo, UnaAltaQueFallaNoDaNotaYElDocumentoSeDeshace)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('D0','Del documento')"));
    // The save wrapper tells the failure, and offers to mail it.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    dialogos.respondo(Dialogos::Respuesta::No);
    {
        // This transaction is never committed, so leaving the braces undoes the delete. The final
        // query has to stay outside them to see the restored row.
        Transaccion documento(*ConexionGestion);
        ASSERT_TRUE(
            ConexionGestion->Execute(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO='D0'")));
        ClsArticulo articulo;
        CostosArticulo costos;
        QString nota;
        // A presentation wider than its column is refused by every engine.
        EXPECT_FALSE(AltaArticuloConsolidacion(
            QStringLiteral("I"), item(QStringLiteral("'F1' AS ARTICULO, 'XXXXXXXX' AS PRESENTA")),
            articulo, costos, nota));
        EXPECT_TRUE(nota.isEmpty());
        // The caller gives its document up.
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM ARTICULO ORDER BY NUMERO")),
              QStringList{QStringLiteral("D0")});
    EXPECT_GE(dialogos.mostrados().size(), 1);
}

TMOX_MOTORES_DE_PRUEBA(AltaDeArticulo);

} // namespace
