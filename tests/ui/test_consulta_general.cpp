// The statements of the general lookup and of the quick lookups, run on each engine over a
// small company: each kind and modifier, the coded-table families, the values of the caller
// bound, and the answer a chosen row leaves.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConsultaGeneral.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMConsulta.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PuestoDePrueba.h"
#include "RutinasBaseDatos.h"
#include "RutinasGrillaMaestros.h"
#include "SentenciaGrilla.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Consultas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // Each case opens its lookups with no action or answer left by an earlier one.
        AccionConsulta.clear();
        // CodigoConsulta carries the letter of the kind into a lookup and the chosen code out of
        // it, so a leftover would be taken as a request or as an answer.
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure ends only the function that raised it, so the base SetUp
        // returns here either way. Without this check the inserts below would run with no company
        // open.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The rows are chosen so that each filter tells them apart. The articles differ in their S
        // and N flags, and their descriptions hold a percent sign, an underscore and a quote for
        // the quick lookup. Z9 is a product with no article, and the suppliers carry the levels 2,
        // 3, 4 and 9. Changing a row can alter the expected lists of several cases.
        for (
            const char *s : {
                "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,NROSERIE,INVENTARIO,"
                "FACTURABLE,MODIFDESCR) VALUES ('A01','Tornillo 10% fino','S','N','N','S','S','N')",
                "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,NROSERIE,INVENTARIO,"
                "FACTURABLE,MODIFDESCR) VALUES ('A02','Tuerca_fina','N','S','S','N','N','S')",
                "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,NROSERIE,INVENTARIO,"
                "FACTURABLE,MODIFDESCR) VALUES ('A03','Arandela O''Brien','N','N','N','S','S','S')",
                "INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,NROSERIE,INVENTARIO,"
                "FACTURABLE,MODIFDESCR) VALUES ('A04','Tornillo 10 "
                "grueso','N','N','N','N','S','N')",
                "INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE,AUXILIAR1) VALUES "
                "('C1','Perez SA','S','Mensual')",
                "INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES ('C2','Gomez SRL','N')",
                "INSERT INTO SERVICIO (CLIENTE,ITEM) VALUES ('C1','01')",
                "INSERT INTO SERVICIO (CLIENTE,ITEM) VALUES ('C1','02')",
                "INSERT INTO SERVICIO (CLIENTE,ITEM) VALUES ('C2','01')",
                "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('P1','Uno','2')",
                "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('P2','Dos','3')",
                "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('P3','Tres','4')",
                "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('P4','Cuatro','9')",
                "INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC) VALUES ('V1','Ana',5)",
                "INSERT INTO NOTAPEDIDO (NUMERO,PROVEEDOR,ESTADO) VALUES ('N1','P1','A')",
                "INSERT INTO NOTAPEDIDO (NUMERO,PROVEEDOR,ESTADO) VALUES ('N2','P1','C')",
                "INSERT INTO NOTAPEDIDO (NUMERO,PROVEEDOR,ESTADO) VALUES ('N3','P2','A')",
                "INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,MATPRIMA) VALUES ('A01','001','A02')",
                "INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,MATPRIMA) VALUES ('A01','002','A03')",
                "INSERT INTO COMPOSIC (PRODUCTO,SECUENCIA,MATPRIMA) VALUES ('Z9','003','A03')",
                "INSERT INTO MANIFC (MANIFIESTO,TIPOMANIF,CLIENTE,RAZONSOC,NROREQ) VALUES "
                "('M1','T1','C1','Perez SA','R1')",
                "INSERT INTO MANIFC (MANIFIESTO,TIPOMANIF,CLIENTE,RAZONSOC,NROREQ) VALUES "
                "('M2','T1','C2','Gomez SRL','R2')",
                "INSERT INTO MANIFI (CLIENTE,NROREQ,ITEM,ARTICULO,CANTFRE,BULTFRE,REMITO) VALUES "
                "('C1','R1',1,'A01',2.5,10.25,'0001-00000010')",
                "INSERT INTO MANIFI (CLIENTE,NROREQ,ITEM,ARTICULO,CANTFRE,REMITO,NROCERT) VALUES "
                "('C1','R1',2,'A02',1,'0001-00000011','X')",
                "INSERT INTO MANIFI (CLIENTE,NROREQ,ITEM,ARTICULO,CANTFRE,REMITO) VALUES "
                "('C2','R2',1,'A03',3,'0001-00000010')",
                "INSERT INTO CONTRATOS (NUMERO,DESCRIPCION,CLIENTE) VALUES ('K1','Anual','C1')",
                // Voucher codes, their header row, and value codes for the lookups by kind.
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI12000000000','Codigos')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FA','Factura A')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121NC','Nota de Credito A')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI131XX','Otra familia')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341EF','Efectivo       C T')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341TR','Transfer       C C')",
                // User-report groups at three levels.
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SIRE10100000','Ventas')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SIRE10200000','Compras')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SIRE10100100','Por zona')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SIRE10100200','Por rubro')",
                "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SIRE10100101','Zona norte')",
            })
            ejecuto(QString::fromLatin1(s));
        // Cheques: a payment value (16 "P", 18 "C") whose kind at 46-47 is "CH".
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341CH','") +
                QStringLiteral("Cheques").leftJustified(15) +
                QStringLiteral("P C").leftJustified(30) + QStringLiteral("CH')"));
        // The cases change these four globals to imitate other installations and users; the values
        // are kept here for TearDown to put back.
        m_nmod = DatosGenerales.NMOD;
        m_perfil = PerfilUsuario;
        m_comodin = DatosGenerales.Comodin;
        m_contable = DatosGenerales.ImpProv;
    }
    void TearDown() override
    {
        DatosGenerales.NMOD = m_nmod;
        PerfilUsuario = m_perfil;
        DatosGenerales.Comodin = m_comodin;
        DatosGenerales.ImpProv = m_contable;
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        EmpresaDePrueba::TearDown();
    }

    // The first column of the rows the statement gives, on the grids' connection.
    QStringList filas(const EstadoGrilla &p)
    {
        // The parts are composed into one sentence, while the values of its question marks travel
        // apart in valoresWhere and are bound when it is read.
        const QString sentencia = SentenciaGrilla::Compongo(p.select, p.where, p.filtro, p.orden);
        QStringList t;
        // The first column is trimmed so that a code reads the same on an engine that pads its
        // text columns. The rows stay in the order of the statement, which the expected lists rely
        // on.
        for (Recordset rst = LecturaDe(*ConexionGestionData, sentencia, p.valoresWhere); !rst.Eof();
             rst.MoveNext())
            t << rst.Fields(0).toString().trimmed();
        return t;
    }
    template <class Control> static Control *hijo(QWidget &v, const char *nombre)
    {
        // An unknown name, or a child of another class, gives null, and the caller dereferences
        // the result.
        return v.findChild<Control *>(QLatin1String(nombre));
    }
    // Lists the codes a request finds, joined by blanks. "(ninguna)" means that ProcesaSQL gave no
    // statement, whereas an empty string means that a statement ran and found no rows. The cases
    // depend on this difference.
    QString codigos(ConsultaGeneral::Tipo tipo, const ConsultaGeneral::Pedido &pedido)
    {
        EstadoGrilla p;
        return ConsultaGeneral::ProcesaSQL(tipo, pedido, ConsultaGeneral::ArmaGrilla(tipo).Columnas,
                                           p)
                   ? filas(p).join(QLatin1Char(' '))
                   : QStringLiteral("(ninguna)");
    }

    PuestoDePrueba puesto;
    QString m_nmod, m_perfil, m_comodin, m_contable;
};

TEST_P(Consultas, EachKindAndModifierListsItsRows)
{
    // The lists follow from the rows of SetUp. For articles, "I" gives A01 and A03, which have
    // INVENTARIO at S, and "E" gives A01 and A04, which have MODIFDESCR at N. An empty letter
    // lists the articles. For compositions A01 appears once though it has two components, and Z9
    // stays though it has no article. M1 comes twice because its request has two items.
    const struct
    {
        const char *letra;
        const char *modificador;
        const char *filas;
    } casos[] = {
        {"", "", "A01 A02 A03 A04"},
        {"A", "D", "A01 A02"},
        {"A", "S", "A02"},
        {"A", "I", "A01 A03"},
        {"A", "F", "A01 A03 A04"},
        {"A", "E", "A01 A04"},
        // A modifier of another kind is ignored.
        {"A", "SE", "A01 A02 A03 A04"},
        {"C", "F", "C1"},
        // One row for every service of the customer.
        {"C", "SE", "C1 C1 C2"},
        {"C", "D", "C1 C2"},
        {"P", "", "P1 P2 P3 P4"},
        {"V", "", "V1"},
        {"F", "", "A01 Z9"},
        {"K", "", "K1"},
        {"M", "", "M1 M1 M2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.letra) + "/" + c.modificador);
        ConsultaGeneral::Pedido pedido;
        pedido.Modificador = QLatin1String(c.modificador);
        EXPECT_EQ(
            codigos(ConsultaGeneral::TipoDeLetra(QLatin1String(c.letra)), pedido).toStdString(),
            c.filas);
    }
}

TEST_P(Consultas, TheStatementPartsOfEachKind)
{
    // The texts are compared to the letter, blanks included, so a clause that starts with a blank
    // or ends with one must be written so here too.
    const struct
    {
        const char *letra;
        const char *select;
        const char *where;
        const char *orden;
    } casos[] = {
        {"A",
         "SELECT NUMERO,DESCRIP,AGRUPMIEN,EQUIVALENC,MARCA,PRESVENTA,PRESCOMPRA,FECINHAB "
         "FROM ARTICULO",
         "", " ORDER BY NUMERO"},
        {"V", "SELECT NUMERO,APEYNOM,MAXDESC,MODIFPREC FROM VENDEDOR", "", " ORDER BY NUMERO"},
        {"X",
         "SELECT NUMERO,FECHAEMISION,FECHAVENCIMIENTO,CANTIDAD,PRECIO,IMPORTE,SALDO,ESTADO,AREA,"
         "NOMBRE,PROVEEDOR,MONEDAORIG FROM NOTAPEDIDO",
         "", " ORDER BY PROVEEDOR,NUMERO"},
        {"F",
         "SELECT PRODUCTO,DESCRIP FROM COMPOSIC LEFT JOIN ARTICULO ON "
         "COMPOSIC.PRODUCTO=ARTICULO.NUMERO ",
         "", " GROUP BY PRODUCTO,DESCRIP ORDER BY PRODUCTO"},
        {"K", "SELECT NUMERO,DESCRIPCION,CLIENTE,RAZONSOCIAL FROM CONTRATOS", "",
         " ORDER BY NUMERO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.letra);
        const ConsultaGeneral::Tipo t = ConsultaGeneral::TipoDeLetra(QLatin1String(c.letra));
        EstadoGrilla p;
        // The columns of the grid design go into the call along with the kind. The select expected
        // here must match that design, so a column added to a kind changes this table as well.
        ASSERT_TRUE(ConsultaGeneral::ProcesaSQL(t, {}, ConsultaGeneral::ArmaGrilla(t).Columnas, p));
        EXPECT_EQ(p.select.toStdString(), c.select);
        EXPECT_EQ(p.where.toStdString(), c.where);
        EXPECT_EQ(p.orden.toStdString(), c.orden);
        EXPECT_TRUE(p.filtro.isEmpty());
    }
    // The compositions of an ORACLE database take the old outer join.
    RutinasBaseDatos::Base().BASE = QStringLiteral("ORACLE");
    EstadoGrilla oracle;
    ConsultaGeneral::ProcesaSQL(
        ConsultaGeneral::Tipo::Composiciones, {},
        ConsultaGeneral::ArmaGrilla(ConsultaGeneral::Tipo::Composiciones).Columnas, oracle);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    EXPECT_EQ(oracle.select, QStringLiteral("SELECT PRODUCTO,DESCRIP FROM COMPOSIC,ARTICULO"));
    EXPECT_EQ(oracle.where, QStringLiteral(" WHERE COMPOSIC.PRODUCTO=ARTICULO.NUMERO(+) "));
    // A kind that is not one of the letters: no columns and no statement, an empty grid.
    for (const char *letra : {"Z", "AC", "a"}) {
        EXPECT_EQ(ConsultaGeneral::TipoDeLetra(QLatin1String(letra)),
                  ConsultaGeneral::Tipo::Ninguno);
        // ArmaGrilla and ProcesaSQL need no qualifier here, because the compiler looks them up in
        // the namespace of their Tipo argument.
        EXPECT_TRUE(ArmaGrilla(ConsultaGeneral::Tipo::Ninguno).Columnas.empty());
        EstadoGrilla vacio;
        EXPECT_FALSE(ProcesaSQL(ConsultaGeneral::Tipo::Ninguno, {}, {}, vacio));
        EXPECT_TRUE(vacio.select.isEmpty());
    }
    EXPECT_EQ(ConsultaGeneral::TipoDeLetra(QStringLiteral("K")), ConsultaGeneral::Tipo::Contratos);
}

TEST_P(Consultas, CodedTableFamiliesByPrefixLengthsAndLevel)
{
    // The code is what follows the prefix in CLAVE, for the length asked: "SI121" and 2 take "FA"
    // out of "SI121FA". In the SIRE1 family a row belongs to a level when its code is not all
    // zeros and nothing but zeros follow. For "SIRE101" and 3, "SIRE10100100" gives "001", while
    // "SIRE10100000" and "SIRE10100101" fall out. The modifiers CC and CP go by position 16 of
    // FUNCION, which holds C for EF and TR and P for CH.
    const struct
    {
        const char *prefijo;
        int largo, descripcion;
        const char *modificador;
        const char *filas;
    } casos[] = {
        // The header row falls outside the range; another family too.
        {"SI121", 2, 17, "", "FA NC"},
        {"SI341", 2, 18, "", "CH EF TR"},
        {"SI341", 2, 18, "CC", "EF TR"},
        {"SI341", 2, 15, "CP", "CH"},
        {"SIRE1", 2, 20, "", "01 02"},
        {"SIRE101", 3, 20, "", "001 002"},
        {"SIRE101001", 2, 20, "", "01"},
        // Lengths outside their range give no statement; the grid opens empty.
        {"SI121", 0, 17, "", "(ninguna)"},
        {"SI121", 19, 17, "", "(ninguna)"},
        {"SI121", 2, 0, "", "(ninguna)"},
        {"SI121", 2, 101, "", "(ninguna)"},
        // A prefix is a value: a quote in it finds nothing and breaks nothing.
        {"SI121' OR '1'='1", 2, 17, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.prefijo) + " " + c.modificador);
        ConsultaGeneral::Pedido p;
        // The prefix, the two lengths and the modifier are the whole request for a coded table;
        // the fields for customers, suppliers and delivery notes stay empty.
        p.Prefijo = QLatin1String(c.prefijo);
        p.LargoCodigo = c.largo;
        p.LargoDescripcion = c.descripcion;
        p.Modificador = QLatin1String(c.modificador);
        EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Tablas, p).toStdString(), c.filas);
    }
    ConsultaGeneral::Pedido p;
    p.Prefijo = QStringLiteral("SI121");
    p.LargoCodigo = 2;
    p.LargoDescripcion = 17;
    EstadoGrilla partes;
    // The columns are passed empty, because for a coded table the select comes from the lengths of
    // the request.
    ASSERT_TRUE(ConsultaGeneral::ProcesaSQL(ConsultaGeneral::Tipo::Tablas, p, {}, partes));
    // The code starts at 6, one past the five characters of "SI121".
    EXPECT_EQ(partes.select, QStringLiteral("SELECT MID$(CLAVE,6,2) AS CODIGO , LEFT$(FUNCION,17) "
                                            "AS DESCRIPCION FROM TABLAS"));
    EXPECT_EQ(partes.where, QStringLiteral(" WHERE CLAVE>=? AND CLAVE<=?"));
    // The upper end is the prefix followed by z's, which takes in "SI121FA" and "SI121NC". The
    // header row "SI12000000000" sorts below the range and "SI131XX" above it, so neither needs a
    // condition of its own.
    EXPECT_EQ(partes.valoresWhere,
              (QVariantList{QStringLiteral("SI121"), QStringLiteral("SI121zzzzz")}));
    EXPECT_TRUE(ConsultaGeneral::ArmaGrilla(ConsultaGeneral::Tipo::Tablas).SinBarraFiltro);
}

TEST_P(Consultas, CallersValuesReachTheStatementBound)
{
    // Order notes: the supplier's open ones only.
    ConsultaGeneral::Pedido notas;
    // P1 has two notes, N1 in state A and N2 in state C, and only the first is listed. With no
    // supplier in the request the state is not looked at either, and the three notes come out.
    notas.Proveedor = QStringLiteral("P1");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::NotasPedido, notas), QStringLiteral("N1"));
    notas.Proveedor = QStringLiteral("P1' OR '1'='1");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::NotasPedido, notas), QString());
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::NotasPedido, {}), QStringLiteral("N1 N2 N3"));

    // Manifests: of a customer without certificate, of a delivery note, or both.
    ConsultaGeneral::Pedido m;
    // Customer C1 has two items under M1, but the second carries a certificate number. That leaves
    // one row, where the plain list shows M1 twice.
    m.Cliente = QStringLiteral("C1");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Manifiestos, m), QStringLiteral("M1"));
    m.Remito = QStringLiteral("0001-00000010");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Manifiestos, m), QStringLiteral("M1"));
    // Without the customer the certificate condition goes as well, and the delivery note is the
    // one condition left. It appears in an item of C1 and in one of C2, hence M1 and M2.
    m.Cliente.clear();
    EstadoGrilla soloRemito;
    ConsultaGeneral::ProcesaSQL(ConsultaGeneral::Tipo::Manifiestos, m, {}, soloRemito);
    EXPECT_EQ(soloRemito.where, QStringLiteral(" WHERE MANIFI.REMITO = ?"));
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Manifiestos, m), QStringLiteral("M1 M2"));
    // The quotes arrive as part of a bound value, so the text is looked for as it stands and
    // matches no delivery note.
    m.Remito = QStringLiteral("x' OR ''='");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Manifiestos, m), QString());

    // Installation KEMA: suppliers up to the user's level, by the first character of their
    // first auxiliary field alone; one without it is of level 0.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES "
                           "('P5','Cinco','3X')"));
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('P6','Seis')"));
    // With level 3 the suppliers at 2 and 3 are seen, P5 among them since "3X" counts by its 3,
    // and so is P6, which has no level. P3 at 4 and P4 at 9 stay out.
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    PerfilUsuario = QStringLiteral("VENTAS  3");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Proveedores, {}), QStringLiteral("P1 P2 P5 P6"));
    // A quote in the place of the level is not a digit to compare with, and the list comes down to
    // the supplier without a level.
    PerfilUsuario = QStringLiteral("VENTAS  '");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Proveedores, {}), QStringLiteral("P6"))
        << "a supplier without a level is seen by every user";
    PerfilUsuario = QStringLiteral("VENTAS");
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Proveedores, {}), QStringLiteral("P6"))
        << "a user without a level sees level 0 only";
    // With the installation code empty the level plays no part, and the six suppliers are listed.
    DatosGenerales.NMOD.clear();
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Proveedores, {}), QStringLiteral("P1 P2 P3 P4 P5 P6"));
}

TEST_P(Consultas, TheHandOffValuesMakeTheRequestAndTakeTheAnswer)
{
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    // The blanks around the modifier and after the prefix are there to show that both are trimmed
    // when the request is built. SubtipoConsulta itself keeps its blanks, as a check further down
    // confirms.
    SubtipoConsulta = QStringLiteral(" CC ");
    ParametrosTexto[0] = QStringLiteral("SI341   ");
    ParametrosEntero[0] = 2;
    ParametrosEntero[1] = 18;
    const ConsultaGeneral::Pedido g =
        ConsultaGeneral::PedidoDeParametros(ConsultaGeneral::Tipo::Tablas);
    EXPECT_EQ(g.Modificador, QStringLiteral("CC"));
    EXPECT_EQ(g.Prefijo, QStringLiteral("SI341"));
    EXPECT_EQ(g.LargoCodigo, 2);
    EXPECT_EQ(g.LargoDescripcion, 18);
    // For manifests the customer is read from item 2 and the delivery note from item 10 of the
    // same array that holds the coded table's prefix in item 0.
    ParametrosTexto[2] = QStringLiteral("C1");
    ParametrosTexto[10] = QStringLiteral("R");
    const ConsultaGeneral::Pedido m = PedidoDeParametros(ConsultaGeneral::Tipo::Manifiestos);
    EXPECT_EQ(m.Cliente, QStringLiteral("C1"));
    EXPECT_EQ(m.Remito, QStringLiteral("R"));

    // A blank code chooses nothing and leaves every value as it was.
    CodigoConsulta.clear();
    ParametrosTexto[0] = QStringLiteral("del llamador");
    // The code is blank once trimmed, so the call returns false before touching anything. The
    // caller can then tell a choice from none and still finds its own text in ParametrosTexto[0].
    EXPECT_FALSE(ConsultaGeneral::DejoRespuesta(ConsultaGeneral::Tipo::Articulos,
                                                {QStringLiteral("   "), QStringLiteral("x")}));
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("del llamador"));
    EXPECT_EQ(SubtipoConsulta, QStringLiteral(" CC "));

    EXPECT_TRUE(ConsultaGeneral::DejoRespuesta(
        ConsultaGeneral::Tipo::Articulos, {QStringLiteral(" A01 "), QStringLiteral("Tornillo")}));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("A01"));
    // The description comes back padded to 200 characters, so a caller that compares it has to
    // trim it first. The code comes back trimmed.
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("Tornillo").leftJustified(200));
    EXPECT_TRUE(SubtipoConsulta.isEmpty());

    // A manifest leaves its columns, the two quantities as numbers.
    QStringList fila;
    // Fourteen cells named after their position make it visible when a column lands in the wrong
    // item.
    for (int i = 0; i < 14; ++i)
        fila << QStringLiteral("c%1").arg(i);
    fila[0] = QStringLiteral("M1");
    fila[7] = QStringLiteral("2,500");
    fila[8] = QStringLiteral("abc");
    // The regional marks are set before the answer is taken because the quantities are read as
    // displayed text. With a decimal comma "2,500" is 2.5; "abc" is no number and gives 0.
    RutinasGenerales::MarcasRegionales().decimal = QLatin1Char(',');
    RutinasGenerales::MarcasRegionales().miles = QLatin1Char('.');
    EXPECT_TRUE(ConsultaGeneral::DejoRespuesta(ConsultaGeneral::Tipo::Manifiestos, fila));
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("M1"));
    EXPECT_EQ(ParametrosTexto[6], QStringLiteral("c6"));
    EXPECT_DOUBLE_EQ(ParametrosNumero[7], 2.5);
    EXPECT_DOUBLE_EQ(ParametrosNumero[8], 0);
    EXPECT_EQ(ParametrosTexto[9], QStringLiteral("c9"));
    EXPECT_EQ(ParametrosTexto[13], QStringLiteral("c13"));

    // Installation RUMB: the customers' billing column and its answer.
    DatosGenerales.NMOD = QStringLiteral("RUMB");
    const ConsultaGeneral::Diseno rumb =
        ConsultaGeneral::ArmaGrilla(ConsultaGeneral::Tipo::Clientes);
    ASSERT_EQ(rumb.Columnas.size(), 10u);
    EXPECT_EQ(rumb.Columnas[9].DataField, QStringLiteral("AUXILIAR1"));
    EXPECT_EQ(codigos(ConsultaGeneral::Tipo::Clientes, {}), QStringLiteral("C1 C2"));
    fila[9] = QStringLiteral("Mensual");
    EXPECT_TRUE(ConsultaGeneral::DejoRespuesta(ConsultaGeneral::Tipo::Clientes, fila));
    EXPECT_EQ(ParametrosTexto[9], QStringLiteral("Mensual"));
    DatosGenerales.NMOD.clear();
    // Without the installation code the design is built again with nine columns, so the extra one
    // depends on the current value of NMOD at each call.
    EXPECT_EQ(ConsultaGeneral::ArmaGrilla(ConsultaGeneral::Tipo::Clientes).Columnas.size(), 9u);
}

TEST_P(Consultas, AuxiliaryCaptionsGoToTheColumnOfTheirOwnNumber)
{
    // The key ends in the entity letter and the number of the auxiliary field. Number 2 has no
    // row, number 4 is blank, number 5 has no column in the grid and C02 belongs to another
    // entity.
    ejecuto(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511A01','Color         X')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511A03','Talle')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511A04','    ')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511A05','Quinto')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511C02','Cliente')"));
    GrillaArreglo g;
    for (const char *campo : {"NUMERO", "AUXILIAR1", "AUXILIAR2", "AUXILIAR3", "AUXILIAR4"})
        g.AgregoColumna({.DataField = QLatin1String(campo), .Caption = QLatin1String(campo)});
    // Captions are placed by number and not by turn, otherwise Talle, the second row of the
    // family, would land on AUXILIAR2. A missing or blank title leaves the designed caption, and
    // for Color the text after the gap is not taken.
    RutinasGrilla::PongoTitulosAuxiliares(QLatin1Char('A'), g);
    QStringList titulos;
    for (int i = 0; i < g.CantidadColumnas(); ++i)
        titulos << g.Columna(i).Caption;
    EXPECT_EQ(titulos.join(QLatin1Char('|')),
              QStringLiteral("NUMERO|Color|AUXILIAR2|Talle|AUXILIAR4"));
}

TEST_P(Consultas, TheQuickLookupFindsExactlyTheTextTyped)
{
    DatosGenerales.Comodin = QStringLiteral("*");
    // Runs a quick lookup and lists its codes. "(no)" means the text does not ask for a quick
    // lookup, while an empty string means it ran and found nothing.
    const auto busco = [this](QChar entidad, const char *texto, const char *contexto = "") {
        EstadoGrilla p;
        return RutinasGrilla::ConsultaPorDescripcion(entidad, QString::fromUtf8(texto),
                                                     QLatin1String(contexto), p)
                   ? filas(p).join(QLatin1Char(' '))
                   : QStringLiteral("(no)");
    };
    // The character at the start, at the end or at both leaves that side open, and rows come
    // ordered by description, not by code. "Torn*" gives A04 before A01 because "Tornillo 10
    // grueso" sorts before "Tornillo 10% fino". In "*10%*" the percent sign is searched as such;
    // taken as a wildcard it would also bring A04. "*o'b*" finds O'Brien, so case does not count.
    const struct
    {
        char entidad;
        const char *texto;
        const char *contexto;
        const char *filas;
    } casos[] = {
        {'A', "Torn*", "", "A04 A01"},
        {'A', "*fin*", "", "A01 A02"},
        // The quick-search character is no part of what is searched.
        {'A', "*fino*", "", "A01"},
        {'A', "*fino", "", "A01"},
        {'A', "*", "", "A03 A04 A01 A02"},
        // Wildcards and quotes typed are the characters themselves.
        {'A', "*10%*", "", "A01"},
        {'A', "*a_f*", "", "A02"},
        {'A', "*o'b*", "", "A03"},
        {'A', "*' OR '1'='1*", "", ""},
        // Invoicing lists the invoiceable only.
        {'A', "*", "FC", "A03 A04 A01"},
        {'C', "*", "PD", "C1"},
        {'C', "*", "", "C2 C1"},
        {'P', "*o*", "", "P4 P2 P1"},
        // Neither end is the character: no quick lookup.
        {'A', "Tornillo", "", "(no)"},
        // Outside the accounting mode the accounting lookups do not open.
        {'S', "*", "", "(no)"},
        {'I', "*", "", "(no)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(1, c.entidad) + " " + c.texto + " " + c.contexto);
        EXPECT_EQ(busco(QLatin1Char(c.entidad), c.texto, c.contexto).toStdString(), c.filas);
    }
    // Sets the accounting mode and returns the parts of the account lookup. It uses EXPECT_TRUE
    // because the ASSERT macros return without a value and cannot stand in a function that gives
    // one back. TearDown restores the mode.
    const auto cuentas = [](const char *contexto) {
        DatosGenerales.ImpProv = QStringLiteral("C");
        EstadoGrilla e;
        EXPECT_TRUE(RutinasGrilla::ConsultaPorDescripcion(
            QLatin1Char('I'), QStringLiteral("*caja*"), QLatin1String(contexto), e));
        return e;
    };
    // The context chooses the table: without one it is CUENTAS, limited to the accounts with both
    // flags at S, and with "CF" it is PLANCTAS, with no condition beyond the name. The statements
    // are compared and not run.
    EXPECT_EQ(cuentas("").select, QStringLiteral("SELECT NROCUENTA,NOMCUENTA FROM CUENTAS"));
    EXPECT_EQ(cuentas("").where, QStringLiteral("WHERE NOMCUENTA LIKE ? ESCAPE '!' AND "
                                                "IMPUTABLE='S' AND IMPUTABLEO='S'"));
    EXPECT_EQ(cuentas("CF").select, QStringLiteral("SELECT NROCUENTA,NOMCUENTA FROM PLANCTAS"));
    EXPECT_EQ(cuentas("CF").where, QStringLiteral("WHERE NOMCUENTA LIKE ? ESCAPE '!'"));
    EXPECT_EQ(cuentas("CF").valoresWhere, QVariantList{QStringLiteral("%caja%")});
    // Another quick-search character.
    DatosGenerales.Comodin = QStringLiteral("+");
    EXPECT_EQ(busco('A', "Torn*"), QStringLiteral("(no)"));
    EXPECT_EQ(busco('A', "+grueso"), QStringLiteral("A04"));
}

// The lookup window offscreen, as an entry field opens it.
class VentanaConsulta : public Consultas
{
protected:
    // The letter and the modifier are left in the globals before the window is built, since it
    // takes its request from there. The events are processed once after show() so that work posted
    // while opening is done before the caller looks at the grid.
    std::unique_ptr<FRMConsulta> abro(const char *letra, const char *modificador = "")
    {
        CodigoConsulta = QLatin1String(letra);
        SubtipoConsulta = QLatin1String(modificador);
        auto v = std::make_unique<FRMConsulta>();
        v->show();
        QCoreApplication::processEvents();
        return v;
    }
    // Reads the text as displayed, after the formatting of the grid, for the rows now in it.
    static QStringList columna0(FRMConsulta &v)
    {
        QStringList t;
        for (int f = 0; f < v.Tabla()->CantidadFilas(); ++f)
            t << v.Tabla()->TextoMostrado(f, 0);
        return t;
    }
    // The key goes to the inner table view, which has the keyboard in real use, and not to the
    // grid widget around it.
    static void tecla(FRMConsulta &v, Qt::Key k) { QTest::keyClick(v.Tabla()->Vista(), k); }
};

TEST_P(VentanaConsulta, EnterChoosesTheRowAndCancelChoosesNothing)
{
    using RutinasGenerales::ParametrosTexto;
    auto v = abro("A", "F");
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Consulta de Artículos"));
    EXPECT_EQ(v->NombreDiseno(), QStringLiteral("consulta de articulos"));
    EXPECT_EQ(v->Tabla()->Columna(1).Caption, QStringLiteral("Descripción"));
    EXPECT_TRUE(v->Tabla()->FilterBar());
    EXPECT_EQ(columna0(*v), (QStringList{"A01", "A03", "A04"}));
    // The window has consumed the letter while opening. If it stayed, a caller would read "A" as
    // the chosen code after a cancel.
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    // Rows count from 0 within the filtered list, so row 1 is A03 and not A02, which is not
    // invoiceable and was left out.
    v->Tabla()->setFilaActual(1);
    tecla(*v, Qt::Key_Return);
    EXPECT_EQ(v->result(), QDialog::Accepted);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("A03"));
    EXPECT_EQ(ParametrosTexto[0].trimmed(), QStringLiteral("Arandela O'Brien"));
    EXPECT_EQ(ModoOperacion, QStringLiteral("M"));
    EXPECT_TRUE(SubtipoConsulta.isEmpty());

    // The previous answer is cleared so that the checks after the cancel do not see the first
    // window's choice.
    CodigoConsulta.clear();
    ParametrosTexto[0] = QStringLiteral("del llamador");
    // The new window is built before the assignment destroys the old one, so for a moment both
    // exist.
    v = abro("V");
    hijo<QPushButton>(*v, "CMDCancelar")->click();
    EXPECT_EQ(v->result(), QDialog::Rejected);
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_EQ(ParametrosTexto[0], QStringLiteral("del llamador"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanaConsulta, AnUnknownKindOpensAnEmptyGridAndTheCodedTableHasNoFilterBar)
{
    auto v = abro("Z");
    EXPECT_EQ(v->TipoConsulta(), ConsultaGeneral::Tipo::Ninguno);
    EXPECT_EQ(v->Tabla()->CantidadColumnas(), 0);
    EXPECT_EQ(v->Tabla()->CantidadFilas(), 0);
    // With no row to choose Enter must do nothing: the window stays open and leaves no answer.
    tecla(*v, Qt::Key_Return);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(finales.isEmpty());

    // A coded table needs its prefix and both lengths in place before it opens; without them it
    // would fall outside the accepted lengths and have no statement.
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("SI121");
    RutinasGenerales::ParametrosEntero[0] = 2;
    RutinasGenerales::ParametrosEntero[1] = 17;
    v = abro("G");
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Seleccione el Código Correspondiente"));
    EXPECT_FALSE(v->Tabla()->FilterBar());
    EXPECT_FALSE(v->Tabla()->VistaAgrupada());
    EXPECT_EQ(columna0(*v), (QStringList{"FA", "NC"}));
    // Ctrl leaves the next heading dropped to sort descending.
    ModoOperacion.clear();
    tecla(*v, Qt::Key_Control);
    EXPECT_EQ(ModoOperacion, QStringLiteral("DESC"));
}

TEST_P(VentanaConsulta, TheFunctionKeysOpenTheFilterOrTheFindDialogOnce)
{
    // The first letter chooses the dialog, F for the filter and B for the find. The second chooses
    // the column the grid stands on, N for the first and D for the second. "FE" opens no dialog,
    // yet it has to be consumed like the others.
    const struct
    {
        const char *accion;
        const char *dialogo;
        int columna;
    } casos[] = {{"FN", "FRMFiltro", 0},
                 {"FD", "FRMFiltro", 1},
                 {"BN", "FRMBuscar", 0},
                 {"BD", "FRMBuscar", 1},
                 {"FE", "", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.accion);
        AccionConsulta = QLatin1String(c.accion);
        QString abierto;
        int columna = -1;
        QTimer espera;
        // The dialog runs modally, so the test cannot go on until it closes. The timer keeps
        // firing inside the dialog's own event loop, notes which one is up and rejects it. The
        // lookup window is modal too and is told apart by its name.
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                d != nullptr && d->objectName() != QLatin1String("FRMConsulta")) {
                abierto = d->objectName();
                // The column is read while the dialog is still open, before reject() lets the
                // lookup go on. The -1 stands for no grid handed over and matches none of the
                // expected columns.
                columna = GrillaDialogo != nullptr ? GrillaDialogo->ColumnaActual() : -1;
                d->reject();
            }
        });
        // Started before the window opens, since the dialog may come up as soon as events are
        // processed.
        espera.start(5);
        CodigoConsulta = QStringLiteral("A");
        FRMConsulta v;
        v.open();
        // When a dialog is expected the wait ends as soon as the timer has noted it. For "FE"
        // there is nothing to wait for, so the pending events are run and the name must still be
        // empty.
        if (*c.dialogo != 0)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !abierto.isEmpty(); }));
        else
            FocoDePrueba::CorroPendientes();
        EXPECT_EQ(abierto.toStdString(), c.dialogo);
        if (*c.dialogo != 0) {
            EXPECT_EQ(columna, c.columna);
        }
        // The action is used up by the first opening, so the next lookup does not bring the dialog
        // up by itself.
        EXPECT_TRUE(AccionConsulta.isEmpty());
        v.reject();
    }
}

TMOX_MOTORES_DE_PRUEBA(Consultas);
// The derived fixture needs its own instantiation: the cases belong to the suite they are declared
// in, and those of Consultas are not repeated for it.
TMOX_MOTORES_DE_PRUEBA(VentanaConsulta);

} // namespace
