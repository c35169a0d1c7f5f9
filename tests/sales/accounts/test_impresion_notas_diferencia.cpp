// The printing of the exchange-difference notes on each engine, on a direct printer's port: the
// lines of a note against its fields (the concept's "/" replaced, the subtotal with the taxes
// when the customer's condition does not show them apart, the per-rate fields then 0), the
// program's own numbers printed and nothing written, pre-printed notes renumbered everywhere and
// re-dated once printed, a number confirmed after the print asked again while used, a customer
// without copies keeping the internal number, a second run printing nothing, and the window.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMImpresionNCND.h"
#include "FilasDeFormato.h"
#include "GrillaArreglo.h"
#include "ImpresionNotasDiferencia.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasBaseDatos.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

namespace IN = ImpresionNotasDiferencia;

class ImpresionNotasDiferenciaPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS = QStringLiteral("A");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        DatosGenerales.VariosPre = QStringLiteral("S");
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,COPIASFACT) "
                               "VALUES ('0000001','Cliente Uno','01','1')"));
        filaTablas(QStringLiteral("SI021C01"), FilaCodificada({{1, QStringLiteral("Resp.Inscripto")},
                                                               {18, QStringLiteral("A")}}));
        filaTablas(QStringLiteral("SI121ND"), FilaCodificada({{1, QStringLiteral("Nota Deb. Dif.")},
                                                              {16, QStringLiteral("ND")},
                                                              {19, QStringLiteral("1")},
                                                              {21, QStringLiteral("1")}}));
        filaTablas(QStringLiteral("SI2610002"), QStringLiteral("SUCURSAL DOS"));
        m_puerto = definoMatricialEnPuerto();
        const auto formato = [this](const char *seccion, const QStringList &entradas) {
            formatoDePrueba(QStringLiteral("1"), seccion, entradas);
        };
        // Header: the number, the applied voucher's, the name and the issue date; items: the
        // concept and the subtotal; foot: VAT, total and the first rate's taxed amount.
        formato("C", {CampoDeFormato(u'1', 1, "A15", 14), CampoDeFormato(u'1', 20, "A38", 14),
                      CampoDeFormato(u'2', 1, "A02", 12), CampoDeFormato(u'2', 20, "A17", 8)});
        formato("I", {CampoDeFormato(u'1', 1, "A02", 30), CampoDeFormato(u'1', 32, "N10", 10, u'I')});
        formato("P", {CampoDeFormato(u'1', 1, "N06", 10, u'I'), CampoDeFormato(u'1', 12, "N10", 10, u'I'),
                      CampoDeFormato(u'1', 24, "N51", 10, u'I')});
        filaTablas(QStringLiteral("SI141ND101"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                                 {16, QStringLiteral("S")},
                                                                 {17, QStringLiteral("00")},
                                                                 {19, QStringLiteral("03")},
                                                                 {21, QStringLiteral("01")},
                                                                 {23, QStringLiteral("1")},
                                                                 {24, QStringLiteral("1")},
                                                                 {25, QStringLiteral("0")},
                                                                 {26, QStringLiteral("S")},
                                                                 {72, QStringLiteral("1")}}));
        // The invoice 0001-00000010 and the debit note generated for it.
        ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROREAL,LETRA,FECEMISION,MONEDAORIG,TOTALML,SIGNO,SIGNOSALDO) "
                               "VALUES ('0000001','000100000010','FA','000000000000','FA',"
                               "'000100000010','A','2026-01-10','E',30000,1,1)"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }
    // The note under that internal number: 5,000.00 of which 4,166.67 taxed and 833.33 VAT,
    // applied to the invoice, with its rate line.
    void nota(const char *interno)
    {
        const QString n = QLatin1String(interno);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,"
                           "LETRA,FECEMISION,FECVENC,FECENTREGA,MONEDAORIG,MONEDAIMP,TOTALML,"
                           "GRAVT1ML,IVAT1ML,SIGNO,SIGNOSALDO,VENDEDOR) VALUES ('0000001',?,'ND',"
                           "?,'0000001','A',?,?,?,'L','L',5000,4166.67,833.33,1,1,'')"),
            {n, n, QDate(2026, 3, 31), QDate(2026, 3, 31), QDate(2026, 3, 31)}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SIGNO,"
                           "SIGNOSALDO) VALUES ('0000001','000100000010','FA',?,'ND',?,?,'A',?,?,"
                           "'L',5000,1,1)"),
            {n, n, n, QDate(2026, 3, 31), QDate(2026, 3, 31)}));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                           "GRAVADOML,IVAML) VALUES ('0000001',?,'ND','1',20,4166.67,833.33)"),
            {n}));
    }
    IN::Pedido pedido() const
    {
        IN::Pedido p;
        p.tipo = QStringLiteral("ND");
        p.codigos = {QStringLiteral("ND")};
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.sucursal = QStringLiteral("0002");
        p.conceptos[0] = QStringLiteral("Dif. cambio s/ /////////////");
        p.conceptos[2] = QStringLiteral("Cierre de marzo");
        return p;
    }
    // The run on the port: the lines the printer received, its escape sequences, form feeds and
    // other control codes left out.
    QStringList imprimo(const IN::Pedido &p, bool &bien, const IN::PidoNumero &pido = {})
    {
        QByteArray recibido;
        {
            ExtremoDelPuerto extremo(m_puerto);
            bien = IN::ImprimoNotas(p, pido);
            recibido = extremo.recibido();
        }
        QStringList lineas;
        for (QString l : QString::fromLatin1(recibido).split(QStringLiteral("\r\n"))) {
            l.remove(QRegularExpression(QStringLiteral("\\x1b.|[\\x00-\\x1f]")));
            lineas << l;
        }
        while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
            lineas.removeLast();
        return lineas;
    }
    QString ultimo() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto;
    }
    // Where the note's number is: "table number" of every row that names it.
    QStringList filasDeNota()
    {
        return columna(QStringLiteral(
            "SELECT 'CTACLICOMP ' || NROINTERNO || ' ' || NROREAL FROM CTACLICOMP WHERE CODIGO="
            "'ND' UNION ALL SELECT 'CTACLI ' || APLICADO || ' ' || NROREAL FROM CTACLI WHERE "
            "CODAPLICAD='ND' UNION ALL SELECT 'CTACLITASAS ' || NROINTERNO FROM CTACLITASAS "
            "WHERE CODIGO='ND' ORDER BY 1"));
    }

    struct DatosGenerales m_datos;
    QString m_puerto;
};

// The program numbers its vouchers: the note prints with its stored number, its fields as the
// tables give them, and nothing is written.
TEST_P(ImpresionNotasDiferenciaPrueba, ConNumeracionDelProgramaImprimeElNumeroGuardadoSinGrabar)
{
    nota("000100000001");
    const QStringList antes = filasDeNota();
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    ASSERT_TRUE(bien);
    EXPECT_EQ(ultimo(), QStringLiteral("Proceso Terminado"));
    ASSERT_GE(lineas.size(), 7) << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lineas.mid(0, 6),
              (QStringList{QStringLiteral("0001-00000001      0001-00000010"),
                           QStringLiteral("Cliente Uno        31/03/26"),
                           QStringLiteral("Dif. cambio s/ 0001-00000010     4.166,67"),
                           QString(),
                           QStringLiteral("Cierre de marzo"),
                           QStringLiteral("    833,33   5.000,00    4.166,67")}))
        << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filasDeNota(), antes);
}

// A customer whose condition includes the taxes: the subtotal is the total, the per-rate
// fields 0 (an amount of 0 prints blank).
TEST_P(ImpresionNotasDiferenciaPrueba, SinDiscriminarIvaElSubtotalLosIncluyeYLasTasasVanEnCero)
{
    filaTablas(QStringLiteral("SI021C02"), FilaCodificada({{1, QStringLiteral("Cons. Final")},
                                                           {18, QStringLiteral("B")},
                                                           {19, QStringLiteral("B")}}));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO='02'"));
    nota("000100000001");
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    ASSERT_TRUE(bien);
    ASSERT_GE(lineas.size(), 6);
    EXPECT_EQ(lineas[2], QStringLiteral("Dif. cambio s/ 0001-00000010     5.000,00"));
    EXPECT_EQ(lineas[5], QStringLiteral("    833,33   5.000,00"));
}

// Pre-printed forms: the internal note gets the next number of the chosen branch, printed and
// stored in every table of the account with the new date; a second run prints nothing.
TEST_P(ImpresionNotasDiferenciaPrueba, PreimpresaRenumeraYFechaLaNotaUnaSolaVez)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    nota("888800000001");
    nota("000100000099"); // printed before: not printed again
    IN::Pedido p = pedido();
    p.nuevaFecha = true;
    p.emision = QDate(2026, 4, 15);
    bool bien = false;
    const QStringList lineas = imprimo(p, bien);
    ASSERT_TRUE(bien) << ultimo().toStdString();
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(lineas[0], QStringLiteral("0002-00000001      0001-00000010"));
    EXPECT_EQ(lineas[1], QStringLiteral("Cliente Uno        15/04/26"));
    EXPECT_EQ(filasDeNota(), (QStringList{QStringLiteral("CTACLI 000100000099 000100000099"),
                                          QStringLiteral("CTACLI 000200000001 000200000001"),
                                          QStringLiteral("CTACLICOMP 000100000099 000100000099"),
                                          QStringLiteral("CTACLICOMP 000200000001 000200000001"),
                                          QStringLiteral("CTACLITASAS 000100000099"),
                                          QStringLiteral("CTACLITASAS 000200000001")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                     "'000200000001' AND FECEMISION=FECVENC AND "
                                     "FECVENC=FECENTREGA AND FECEMISION='2026-04-15'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLI WHERE APLICADO='000200000001' "
                                     "AND FECEMISION='2026-04-15'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT CONCEPTO FROM CTACLICOMP WHERE NROINTERNO="
                                     "'000200000001'")),
              QStringList{QStringLiteral("Dif. cambio s/ 0001-00000010\r\nCierre de marzo")});

    const QStringList otra = imprimo(p, bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(otra.isEmpty()) << otra.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("2")});
}

// With confirmation the number fields print empty and the number is asked after the print,
// again while it is used; a cancel stops the run with the note internal.
TEST_P(ImpresionNotasDiferenciaPrueba, ConfirmadaPideElNumeroDeNuevoMientrasEsteUsado)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    nota("888800000001");
    nota("000200000005"); // a number already used
    IN::Pedido p = pedido();
    p.confirmoNumero = true;
    QStringList pedidos;
    QStringList respuestas{QStringLiteral("00000005"), QStringLiteral("00000007")};
    const IN::PidoNumero pido = [&](const QString &codigo, const QString &tipo,
                                    const QString &letra, const QString &sucursal,
                                    int) -> std::optional<NumeracionSugerida::Eleccion> {
        pedidos << codigo + tipo + letra + sucursal;
        if (respuestas.isEmpty())
            return std::nullopt;
        NumeracionSugerida::Eleccion e;
        e.sucursal = sucursal;
        e.numero = respuestas.takeFirst();
        e.valor = e.numero.toLongLong();
        return e;
    };
    bool bien = false;
    const QStringList lineas = imprimo(p, bien, pido);
    ASSERT_TRUE(bien) << ultimo().toStdString();
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas[0], QStringLiteral("                   0001-00000010"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("NDNDA0002"), QStringLiteral("NDNDA0002")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND' ORDER "
                                     "BY NROINTERNO")),
              (QStringList{QStringLiteral("000200000005"), QStringLiteral("000200000007")}));

    // Another internal note, the dialog cancelled: the run stops and the note stays internal.
    nota("888800000002");
    const QStringList cancelada = imprimo(p, bien, pido);
    EXPECT_FALSE(bien);
    EXPECT_TRUE(ultimo().startsWith(QStringLiteral("Proceso Interrumpido")));
    EXPECT_TRUE(ultimo().contains(QStringLiteral("888800000002"))) << ultimo().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM CTACLICOMP WHERE NROINTERNO="
                                     "'888800000002'")),
              QStringList{QStringLiteral("1")});
}

// A customer of 0 invoice copies prints nothing: the note keeps its internal number, no number
// is taken, and the end message names it.
TEST_P(ImpresionNotasDiferenciaPrueba, SinCopiasLaNotaConservaSuNumeroInterno)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT='0'"));
    nota("888800000001");
    bool bien = false;
    const QStringList lineas = imprimo(pedido(), bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(lineas.isEmpty());
    EXPECT_TRUE(ultimo().contains(QStringLiteral("0000001 888800000001 ND: no se imprimió")))
        << ultimo().toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CODIGO='ND'")),
              QStringList{QStringLiteral("888800000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE LIKE 'SI091ND0002%' "
                                     "AND FUNCION NOT LIKE '00000000%' AND TRIM(FUNCION)<>''")),
              QStringList{QStringLiteral("0")});
}

TEST_P(ImpresionNotasDiferenciaPrueba, LosControlesDeFechasDetienen)
{
    IN::Pedido p = pedido();
    p.hasta = QDate(2026, 2, 1);
    EXPECT_EQ(IN::Controlo(p), IN::Campo::Hasta);
    EXPECT_EQ(ultimo(), QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    p.hasta = QDate(2026, 3, 31);
    EXPECT_EQ(IN::Controlo(p), IN::Campo::Ninguno);
    p.codigos.clear();
    bool bien = false;
    nota("000100000001");
    EXPECT_TRUE(imprimo(p, bien).isEmpty()) << "no code chosen selects no note";
}

// The window: twenty numbered concept lines, the codes of the kind (a right click chooses none
// or all), the number and date options only under pre-printed forms, the request it runs.
TEST_P(ImpresionNotasDiferenciaPrueba, LaVentanaArmaElPedidoDeSusCampos)
{
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMImpresionNCND")));
    filaTablas(QStringLiteral("SI121NC"), FilaCodificada({{1, QStringLiteral("Nota Cred. Dif.")},
                                                          {16, QStringLiteral("NC")}}));
    filaTablas(QStringLiteral("SI121NS"), FilaCodificada({{1, QStringLiteral("NC con stock")},
                                                          {16, QStringLiteral("NC")},
                                                          {22, QStringLiteral("E")}}));
    for (const char *pre : {"S", "N"}) {
        SCOPED_TRACE(pre);
        DatosGenerales.VariosPre = QLatin1String(pre);
        FRMImpresionNCND v;
        Campos::Tabla &c = v.Campos();
        auto *grilla = c.Control<GrillaArreglo>(QStringLiteral("TBLConceptos"));
        ASSERT_EQ(grilla->Arreglo()->Filas(), IN::kConceptos);
        EXPECT_EQ(grilla->Texto(19, 0), QStringLiteral("20"));
        auto *codigos = c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos"));
        EXPECT_EQ(v.Pedido().codigos, QStringList{QStringLiteral("NC")}) << "no code that moves stock";
        c.Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(1);
        EXPECT_EQ(v.Pedido().tipo, QStringLiteral("ND"));
        EXPECT_EQ(v.Pedido().codigos, QStringList{QStringLiteral("ND")});
        ASSERT_EQ(codigos->ListCount(), 1);
        EXPECT_EQ(c.Control(QStringLiteral("CHKAcumula"))->isEnabled(), *pre == 'N');
        EXPECT_EQ(c.Control(QStringLiteral("CHKConfirmaNumero"))->isEnabled(), *pre == 'N');
        EXPECT_FALSE(c.Control(QStringLiteral("TXTFechaEmision"))->isEnabled());
        if (*pre == 'N') {
            c.Control<QCheckBox>(QStringLiteral("CHKAcumula"))->setChecked(true);
            EXPECT_TRUE(c.Control(QStringLiteral("TXTFechaEmision"))->isEnabled());
            EXPECT_TRUE(v.Pedido().nuevaFecha);
        }
        (*grilla->Arreglo())(0, 1) = QStringLiteral("Primera línea");
        EXPECT_EQ(v.Pedido().conceptos[0], QStringLiteral("Primera línea"));
        EXPECT_EQ(v.Pedido().desde, QDate::currentDate());
    }
}

TMOX_MOTORES_DE_PRUEBA(ImpresionNotasDiferenciaPrueba);

} // namespace
