// The customer and supplier masters on each engine: the master listing on one to three lines
// against lines written by hand, the seller breaks, the filters (certificate, last sale, state,
// service contract), the address labels two a row with their format stored as the default, and
// the window by side.

#include "CuentasDePrueba.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "FRMListadoProvCli.h"
#include "ListaOpciones.h"
#include "ListadoProvCli.h"
#include "NumerosYParametros.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

using ListadoProvCli::Pedido;

class MaestrosPrueba : public CuentasDePrueba
{
protected:
    void SetUp() override
    {
        CuentasDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        filaTablas(QStringLiteral("SI031BA"),
                   FilaCodificada({{1, QStringLiteral("Buenos Aires")}}));
        filaTablas(QStringLiteral("SI031CO"), FilaCodificada({{1, QStringLiteral("Cordoba")}}));
    }

    struct Parte
    {
        const char *numero, *nombre;
        const char *localidad = "Quilmes";
        const char *postal = "1878";
        const char *constancia = "";
        QDate ultima = QDate(2026, 3, 10);
        const char *vendedor = "007";
        QDate inhabilitado = {};
    };
    void parte(const char *tabla, const Parte &p)
    {
        const bool clientes = QLatin1String(tabla) == QLatin1String("CLIENTES");
        ejecuto(
            QStringLiteral("INSERT INTO ") + QLatin1String(tabla) +
                QStringLiteral(" (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,"
                               "IMPUESTO,CUIT,IGRBRT,TELEFONOS,DESCUENTO,CODFACT,") +
                (clientes ? QStringLiteral("CONDVTA,VENDEDOR,FECINHAB,IMPCREDITO,MONEMISION,"
                                           "COPIASFACT,COPIASREM,")
                          : QStringLiteral("CONDCPA,RETIVA,RETGAN,")) +
                QStringLiteral("TRANSPORTE,FECULTVTA,IMPUTACML,IMPUTACME,AGRUPA,CONSTANCIA,"
                               "AUXILIAR1,AUXILIAR2,AUXILIAR3) VALUES (?,?,'Mitre 10',?,?,"
                               "'BA','01','30-11111111-1','901-1','4444-5555',5,'FA','01',") +
                (clientes ? QStringLiteral("?,?,1500,'L','1','2',") : QStringLiteral("'S','N',")) +
                QStringLiteral("'001',?,'1.1.01','1.1.02','',?,'1234.5','15032026','Azul')"),
            clientes
                ? QVariantList{QLatin1String(p.numero), QLatin1String(p.nombre),
                               QLatin1String(p.localidad), QLatin1String(p.postal),
                               QLatin1String(p.vendedor),
                               p.inhabilitado.isValid() ? QVariant(p.inhabilitado) : QVariant(),
                               p.ultima.isValid() ? QVariant(p.ultima) : QVariant(),
                               QLatin1String(p.constancia)}
                : QVariantList{QLatin1String(p.numero), QLatin1String(p.nombre),
                               QLatin1String(p.localidad), QLatin1String(p.postal),
                               p.ultima.isValid() ? QVariant(p.ultima) : QVariant(),
                               QLatin1String(p.constancia)});
    }
    void ejecuto(const QString &sentencia, const QVariantList &valores)
    {
        ASSERT_TRUE(ConexionGestion->Execute(sentencia, valores)) << sentencia.toStdString();
    }
    using CuentasDePrueba::ejecuto;

    static Pedido pedido(const char *modo)
    {
        Pedido p;
        p.modo = QLatin1String(modo);
        return p;
    }
    // The output's lines, the page's heading and trailing blank lines left out; nothing when no
    // file was kept.
    std::optional<QStringList> lineas(const Pedido &p, int porHoja = 66)
    {
        bool impreso = false;
        const std::optional<QByteArray> t = ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("maestro.txt")),
            [&](RegistroListado &r) { return ListadoProvCli::Imprimo(r, p, [] { return false; }); },
            impreso, porHoja);
        if (!t)
            return std::nullopt;
        QStringList l = QString::fromLatin1(*t).remove(QLatin1Char('\r')).split(u'\n');
        while (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }
    // The detail lines: those after the heading's second rule.
    std::optional<QStringList> detalle(const Pedido &p)
    {
        const std::optional<QStringList> l = lineas(p);
        if (!l)
            return std::nullopt;
        const qsizetype raya = l->lastIndexOf(QString(131, u'-'));
        return l->mid(raya + 1);
    }
    static QString Relleno(const char *texto, int ancho)
    {
        return QString::fromLatin1(texto).leftJustified(ancho);
    }
};

TEST_P(MaestrosPrueba, TheCustomerMasterOnOneAndTwoLinesAsWrittenByHand)
{
    parte("CLIENTES", {"0000001", "Aguirre SA", "Bernal Oeste Extendido"});
    parte("CLIENTES", {"0000002", "Benitez SRL"});
    Pedido p = pedido("C");
    const std::optional<QStringList> l = lineas(p);
    ASSERT_TRUE(l.has_value());
    ASSERT_GE(l->size(), 8);
    EXPECT_EQ(l->at(2), QString((132 - 39) / 2, u' ') +
                            QStringLiteral("Listado de Clientes ordenado por Numero"));
    EXPECT_EQ(l->at(3), QStringLiteral("Desde-Hasta Numero       :  -"));
    EXPECT_EQ(l->at(6), QStringLiteral("Desde-Hasta Vendedor     :  -"));
    EXPECT_EQ(l->at(8), QStringLiteral("Numero  Razon Social                   Direccion          "
                                       "            Localidad      C.P.     Pr CI Nro C.U.I.T.  "
                                       "  Ingresos Brutos"));
    const QString uno = QStringLiteral("0000001 ") + Relleno("Aguirre SA", 30) + u' ' +
                        Relleno("Mitre 10", 30) + u' ' + QStringLiteral("Bernal Oeste E") + u' ' +
                        Relleno("1878", 8) + QStringLiteral(" BA 01 ") +
                        Relleno("30-11111111-1", 15) + u' ' + QStringLiteral("901-1");
    EXPECT_EQ(detalle(p)->value(0), uno);
    EXPECT_EQ(detalle(p)->size(), 2);

    p.lineas = 2;
    const std::optional<QStringList> dos = detalle(p);
    ASSERT_EQ(dos->size(), 4);
    EXPECT_EQ(dos->at(0), uno);
    EXPECT_EQ(dos->at(1), QStringLiteral("        ") + Relleno("", 10) + u' ' +
                              QStringLiteral("      1.500,00 ") + Relleno("4444-5555", 18) +
                              QStringLiteral(" 007 FA L 01  ") + QStringLiteral("  5,00 001 1 2 ") +
                              QStringLiteral("10/03/2026            1.1.01") +
                              QString(6 + 2, u' ') + QStringLiteral("1.1.02"));
}

TEST_P(MaestrosPrueba, TheSupplierMasterAndItsThirdLineOfAuxiliaryFields)
{
    parte("PROVEEDO", {"0000001", "Aceros SA"});
    filaTablas(QStringLiteral("SI511P01"), FilaCodificada({{1, QStringLiteral("Importe")},
                                                           {21, QStringLiteral("N")},
                                                           {22, QStringLiteral("10")},
                                                           {24, QStringLiteral("2")}}));
    filaTablas(QStringLiteral("SI511P02"),
               FilaCodificada({{1, QStringLiteral("Alta")}, {21, QStringLiteral("F")}}));
    filaTablas(QStringLiteral("SI511P03"), FilaCodificada({{1, QStringLiteral("Color")},
                                                           {21, QStringLiteral("A")},
                                                           {22, QStringLiteral("18")}}));
    Pedido p = pedido("P");
    p.lineas = 3;
    const std::optional<QStringList> l = lineas(p);
    ASSERT_TRUE(l.has_value());
    EXPECT_TRUE(l->contains(QStringLiteral("        ") +
                            QStringLiteral("Importe").rightJustified(17) +
                            QStringLiteral("Alta").leftJustified(17) + QStringLiteral("Color")))
        << l->join(u'\n').toStdString();
    const QStringList d = *detalle(p);
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0], QStringLiteral("0000001 ") + Relleno("Aceros SA", 30) + u' ' +
                        Relleno("Mitre 10", 30) + u' ' + Relleno("Quilmes", 17) + u' ' +
                        Relleno("1878", 8) + QStringLiteral(" BA ") + Relleno("", 7) +
                        QStringLiteral("    4444-5555"));
    EXPECT_EQ(d[1], QStringLiteral("        01 ") + Relleno("30-11111111-1", 15) + u' ' +
                        Relleno("901-1", 15) + QStringLiteral(" FA 01   5,00 001 10/03/2026 ") +
                        Relleno("1.1.01", 12) + QStringLiteral("    ") + Relleno("1.1.02", 12) +
                        QStringLiteral("      ") + QStringLiteral("      S     N"));
    EXPECT_EQ(d[2], QStringLiteral("        ") + QStringLiteral("1.234,50").rightJustified(17) +
                        QStringLiteral("15/03/2026").leftJustified(17) + QStringLiteral("Azul"));
}

TEST_P(MaestrosPrueba, CustomersBySellerBreakOnEachSellerButNotBeforeThoseWithout)
{
    parte("CLIENTES", {"0000001", "Uno", "Quilmes", "1878", "", QDate(2026, 3, 1), ""});
    parte("CLIENTES", {"0000002", "Dos", "Quilmes", "1878", "", QDate(2026, 3, 1), "008"});
    parte("CLIENTES", {"0000003", "Tres", "Quilmes", "1878", "", QDate(2026, 3, 1), "007"});
    Pedido p = pedido("C");
    p.orden = QStringLiteral("V");
    p.ordenTitulo = QStringLiteral("Vendedor");
    QStringList d = *detalle(p);
    for (QString &l : d)
        l = l.startsWith(QStringLiteral("Vendedor")) ? l.left(12) : l.left(7);
    EXPECT_EQ(d, (QStringList{"0000001", "", "Vendedor = 0", "", "0000003", "", "Vendedor = 0", "",
                              "0000002"}));
    EXPECT_TRUE(detalle(p)->contains(QStringLiteral("Vendedor = 007 - Siete")));
}

TEST_P(MaestrosPrueba, TheFiltersOfCertificateLastSaleAndState)
{
    for (const auto &[numero, constancia] :
         {std::pair{"0000001", "S"}, std::pair{"0000002", "N"}, std::pair{"0000003", "SN"},
          std::pair{"0000004", ""}, std::pair{"0000005", "X"}, std::pair{"0000006", "XS"}}) {
        parte("PROVEEDO", {numero, "P", "Quilmes", "1878", constancia});
        parte("CLIENTES", {numero, "C", "Quilmes", "1878", constancia});
    }
    const auto numeros = [this](const Pedido &p) {
        QStringList n;
        if (const std::optional<QStringList> d = detalle(p))
            for (const QString &l : *d)
                n << l.left(7);
        return n;
    };
    Pedido p = pedido("P");
    p.constancia = QStringLiteral("SN");
    // A supplier's whole certificate among the codes typed; a customer's last letter.
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000002", "0000003", "0000004"}));
    p.modo = QStringLiteral("C");
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000002", "0000003", "0000006"}));

    ejecuto(QStringLiteral("UPDATE CLIENTES SET FECULTVTA = NULL WHERE NUMERO = '0000002'"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET FECULTVTA = '2026-05-01' WHERE NUMERO = "
                           "'0000003'"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET FECINHAB = '2026-01-01' WHERE NUMERO = "
                           "'0000004'"));
    p = pedido("C");
    p.hasta = QDate(2026, 4, 30);
    // Without a start, those that never bought stay and those after the end go.
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000002", "0000004", "0000005", "0000006"}));
    p.desde = QDate(2026, 3, 1);
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000004", "0000005", "0000006"}));
    p.estado = QStringLiteral("H");
    EXPECT_EQ(numeros(p), (QStringList{"0000001", "0000005", "0000006"}));
    p.estado = QStringLiteral("I");
    EXPECT_EQ(numeros(p), QStringList{"0000004"});
    // Nothing kept: no listing.
    p.rangos.desdeNumero = p.rangos.hastaNumero = QStringLiteral("0000009");
    EXPECT_FALSE(lineas(p).has_value());
}

TEST_P(MaestrosPrueba, LabelsTwoARowThenALastOneAloneAndTheFormatBecomesTheDefault)
{
    parte("CLIENTES", {"0000001", "Aguirre Hermanos Sociedad Anonima Y Cia"});
    parte("CLIENTES", {"0000002", "Benitez SRL", "", ""});
    parte("CLIENTES", {"0000003", "Castro"});
    filaTablas(QStringLiteral("SI00106"), FilaCodificada({{1, QStringLiteral("RESTO")}}));
    Pedido p = pedido("C");
    p.etiquetas = true;
    const auto etiquetas = [this, &p] {
        QStringList l = lineas(p).value_or(QStringList());
        // The engine's page start line comes first.
        while (!l.isEmpty() && !l.first().startsWith(QStringLiteral("Sr(es)")))
            l.removeFirst();
        return l;
    };
    const QStringList uno = etiquetas();
    ASSERT_EQ(uno.size(), 11);
    EXPECT_EQ(uno[0], Relleno("Sr(es): 0000001", 37) + QStringLiteral("Sr(es): 0000002"));
    EXPECT_EQ(uno[1], QStringLiteral("Aguirre Hermanos Sociedad Anonima ").leftJustified(37) +
                          QStringLiteral("Benitez SRL"));
    // "() - ", its last blank dropped as every line's trailing blanks are.
    EXPECT_EQ(uno[3], Relleno("(1878) - Quilmes", 37) + QStringLiteral("() -"));
    EXPECT_EQ(uno[4], Relleno("Buenos Aires", 37) + QStringLiteral("Buenos Aires"));
    EXPECT_EQ(uno[5], QString());
    EXPECT_EQ(uno[6], QStringLiteral("Sr(es): 0000003"));
    EXPECT_EQ(uno[10], QStringLiteral("Buenos Aires"));

    p.formato = QStringLiteral("2");
    ASSERT_TRUE(ListadoProvCli::GuardoFormatoEtiquetas(p.formato));
    const QStringList dos = etiquetas();
    EXPECT_EQ(dos.indexOf(QStringLiteral("Sr(es): 0000003")), 9) << "a label of 9 lines";
    EXPECT_EQ(ListadoProvCli::FormatoEtiquetas(), QStringLiteral("2"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).left(5),
              QStringLiteral("RESTO"))
        << "the rest of the row as it was";
}

TEST_P(MaestrosPrueba, TheServiceContractsInvoicedOnTheDayChooseTheLabels)
{
    parte("CLIENTES", {"0000001", "Uno"});
    parte("CLIENTES", {"0000002", "Dos"});
    ejecuto(QStringLiteral("INSERT INTO SERVICIO (CLIENTE,ITEM,FECULTFACT) VALUES "
                           "('0000002','01','2026-06-30')"));
    Pedido p = pedido("C");
    p.etiquetas = true;
    p.servicios = true;
    p.facturacion = QDate(2026, 6, 30);
    const QStringList l = lineas(p).value_or(QStringList());
    EXPECT_EQ(l.filter(QStringLiteral("Sr(es)")), QStringList{QStringLiteral("Sr(es): 0000002")});
    p.facturacion = QDate(2026, 7, 1);
    EXPECT_FALSE(lineas(p).has_value());
}

TEST_P(MaestrosPrueba, TheWindowBySideAndTheOptionsEachKindEnables)
{
    for (const char *modo : {"C", "P"}) {
        SCOPED_TRACE(modo);
        ParametroFormulario = QLatin1String(modo);
        FRMListadoProvCli v;
        v.show();
        EXPECT_TRUE(ParametroFormulario.isEmpty());
        const bool clientes = QLatin1String(modo) == QLatin1String("C");
        EXPECT_EQ(v.windowTitle(), clientes ? QStringLiteral("Listados de Clientes")
                                            : QStringLiteral("Listados de Proveedores"));
        EXPECT_EQ(v.OPTOrden->ListCount(), clientes ? 4 : 3);
        EXPECT_EQ(v.OPTEstado->isVisible(), clientes);
        EXPECT_FALSE(v.TXTDesdeFecha->Valor().isValid());
        EXPECT_EQ(v.TXTHastaFecha->Valor(), QDate(2050, 12, 31));
        EXPECT_EQ(v.SPNLineas->maximum(), 2) << "no auxiliary field";
        EXPECT_TRUE(v.SPNLineas->isEnabled());
        EXPECT_FALSE(v.OPTEtiquetas->isEnabled());
        v.OPTTipo->setListIndex(1);
        EXPECT_FALSE(v.SPNLineas->isEnabled());
        EXPECT_TRUE(v.OPTEtiquetas->isEnabled());
        EXPECT_EQ(v.CHKFacServ->isEnabled(), clientes);
        v.OPTOrden->setListIndex(1);
        v.TXTCampo[2]->setText(QStringLiteral("B"));
        const Pedido p = v.Pedido();
        EXPECT_EQ(p.modo, QLatin1String(modo));
        EXPECT_TRUE(p.etiquetas);
        EXPECT_EQ(p.orden, QStringLiteral("R"));
        EXPECT_EQ(p.rangos.desdeNombre, QStringLiteral("B"));
    }
}

TEST_P(MaestrosPrueba, TheWindowRefusesReversedDatesAndRunsThroughTheOutput)
{
    parte("CLIENTES", {"0000001", "Uno"});
    ParametroFormulario = QStringLiteral("C");
    FRMListadoProvCli v;
    v.show();
    v.TXTDesdeFecha->setValor(QDate(2026, 5, 1));
    v.TXTHastaFecha->setValor(QDate(2026, 4, 1));
    dialogos.olvido();
    v.Aceptar();
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("La Fecha Hasta es Menor a la Desde.")});
    v.TXTDesdeFecha->setValor(QDate());
    v.TXTHastaFecha->setValor(QDate(2050, 12, 31));
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    QFile f(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("0000001 Uno"));
}

TMOX_MOTORES_DE_PRUEBA(MaestrosPrueba);

} // namespace
