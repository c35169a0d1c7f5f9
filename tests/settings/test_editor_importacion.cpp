// The import tables window offscreen on both engines: the rows each family stores and reads
// back, the lines of the import entry, the general-data tab that writes only its positions in
// one transaction, and the general data reloaded when the window closes.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EditoresDePrueba.h"
#include "EmpresaActual.h"
#include "FRMOtrosImp.h"
#include "ListaOpciones.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TablasCodificadas::ValorTexto;

// Adds nothing to its base, but gives these tests a suite name of their own, which the macro at
// the end needs to instantiate them for each engine.
class Importacion : public EditoresDePrueba
{
};

TEST_P(Importacion, CadaFamiliaGrabaSuFilaYLaListaLaMuestra)
{
    // The legend of concept 02 has to exist before the window loads its values: the last case
    // picks value 5 and expects this text in the stored line. The value's code and the concept's
    // number are therefore different numberings.
    fila(QStringLiteral("SI69102"), QStringLiteral("FLETE MARITIMO"));
    const std::vector<CasoDeFamilia> casos = {
        {"estado de un carácter", 0,
         [](EditorTablas &e) {
             // A one-character code is aligned to the right in two, giving the key SI651 plus "
             // 7". The list keeps the leading blank while the field shows the bare 7.
             escribo(e, QStringLiteral("TXTCodPed"), QStringLiteral("7"));
             escribo(e, QStringLiteral("TXTDescPed"), QStringLiteral("En tránsito"));
         },
         QStringLiteral("SI651 7"), QStringLiteral("En tránsito"),
         [](EditorTablas &e) {
             EXPECT_TRUE(e.Lista()->item(0)->text().startsWith(QStringLiteral(" 7 En")));
             EXPECT_EQ(texto(e, QStringLiteral("TXTCodPed")), QStringLiteral("7"));
         }},
        {"leyenda del concepto 41", 1,
         [](EditorTablas &e) {
             escribo(e, QStringLiteral("TXTItem"), QStringLiteral("41"));
             escribo(e, QStringLiteral("TXTLeyenda"), QStringLiteral("SIN USO"));
         },
         QStringLiteral("SI69141"), QStringLiteral("SIN USO"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTItem")), QStringLiteral("41"));
         }},
        {"posición arancelaria", 2,
         [](EditorTablas &e) {
             // The blanks typed around the position are dropped before the key is made. In the
             // function the description takes 35 characters, 12.5 starts at offset 35 and .5 at
             // offset 45, written without its leading zero.
             escribo(e, QStringLiteral("TXTPosicion"), QStringLiteral(" 8471.30.12 "));
             escribo(e, QStringLiteral("TXTDescripPosicion"), QStringLiteral("Portátiles"));
             e.Control<EditNumero>(QStringLiteral("TXTDerechos"))->setValor(12.5);
             e.Control<EditNumero>(QStringLiteral("TXTEstadisticas"))->setValor(0.5);
         },
         QStringLiteral("SI6818471.30.12"),
         QStringLiteral("Portátiles").leftJustified(35) + QStringLiteral("12.5      .5"),
         [](EditorTablas &e) {
             EXPECT_DOUBLE_EQ(e.Control<EditNumero>(QStringLiteral("TXTDerechos"))->Valor(), 12.5);
             EXPECT_DOUBLE_EQ(e.Control<EditNumero>(QStringLiteral("TXTEstadisticas"))->Valor(),
                              0.5);
         }},
        {"cabecera del asiento", 3,
         [](EditorTablas &e) {
             // Entry and sequence are each aligned to the right in two characters, so 1 and 0 end
             // the key as " 1 0". Sequence 0 is the heading: it stores a description, and the
             // value list is disabled.
             escribo(e, QStringLiteral("TXTCodCon"), QStringLiteral("1"));
             escribo(e, QStringLiteral("TXTSecCon"), QStringLiteral("0"));
             escribo(e, QStringLiteral("TXTDescripcion"), QStringLiteral("Despacho"));
         },
         QStringLiteral("SI571 1 0"), QStringLiteral("Despacho"),
         [](EditorTablas &e) {
             EXPECT_EQ(texto(e, QStringLiteral("TXTDescripcion")), QStringLiteral("Despacho"));
             EXPECT_FALSE(e.Control(QStringLiteral("COMValorCon"))->isEnabled());
         }},
        {"línea a la cuenta del proveedor", 3,
         [](EditorTablas &e) {
             // Sequence 1 is a real line of the same entry. The slash stands in the place of the
             // account, filled to 15, so the account box is disabled; the side H and the value 5
             // follow, and the legend starts at offset 35.
             escribo(e, QStringLiteral("TXTCodCon"), QStringLiteral("1"));
             escribo(e, QStringLiteral("TXTSecCon"), QStringLiteral("1"));
             e.PongoValor(QStringLiteral("OPTTipoCon"), ValorTexto(QStringLiteral("/")));
             e.PongoValor(QStringLiteral("OPTDebCred"), ValorTexto(QStringLiteral("H")));
             e.Control<ComboMultiColumna>(QStringLiteral("COMValorCon"))
                 ->setValor(QStringLiteral("5"));
         },
         QStringLiteral("SI571 1 1"),
         QStringLiteral("/").leftJustified(15) + QStringLiteral("H5 ") +
             QString(17, QLatin1Char(' ')) + QStringLiteral("FLETE MARITIMO"),
         [](EditorTablas &e) {
             EXPECT_EQ(e.ValorDe(QStringLiteral("OPTTipoCon")).texto, QStringLiteral("/"));
             EXPECT_FALSE(e.Control(QStringLiteral("TXTNumeroCta"))->isEnabled());
             EXPECT_EQ(e.ValorDe(QStringLiteral("COMValorCon")).texto, QStringLiteral("5"));
         }},
    };
    FRMOtrosImp ventana;
    corroCasos(ventana, casos);
    // The value list names the concepts with their legends.
    ventana.SeleccionoTab(3);
    auto *valores = ventana.Control<ComboMultiColumna>(QStringLiteral("COMValorCon"));
    EXPECT_EQ(valores->count(), 43);
    valores->setValor(QStringLiteral("h"));
    EXPECT_TRUE(valores->currentText().startsWith(QStringLiteral("GASTOS ADICIONALES")));

    // The delete keys a position as the save does: typed with blanks, it still finds the row.
    ventana.SeleccionoTab(2);
    escribo(ventana, QStringLiteral("TXTPosicion"), QStringLiteral(" 8471.30.12 "));
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    // An empty function is taken here as proof that the row is gone, which holds because the row
    // was saved with a description.
    EXPECT_TRUE(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI6818471.30.12")).isEmpty());
}

// The general-data tab edits single characters inside two longer rows that also hold other
// settings. The test checks that the rest survives, that a failed save leaves both rows alone, and
// that closing the window refreshes the data in memory.
TEST_P(Importacion, DatosGeneralesEscribenSoloSusPosicionesYAlCerrarSeRecargan)
{
    // Offset 13 is the decimals of the quantities and offset 15 those of the amounts, both 2. The
    // letters around them, and the w and q that fill each row to 100, are markers: any position
    // written by mistake would show.
    const QString decimales = QString(13, QLatin1Char('x')) + QStringLiteral("2y22z");
    fila(QStringLiteral("SI00106"), decimales.leftJustified(100, QLatin1Char('w')));
    // Offset 2 holds the first attributable value, offset 5 the fourth, blank here, and offset 6
    // the S of the check box.
    fila(QStringLiteral("SI00120"), QStringLiteral("ab1 2 S").leftJustified(100, QLatin1Char('q')));
    {
        FRMOtrosImp ventana;
        ventana.SeleccionoTab(4);
        EXPECT_FALSE(ventana.Lista()->isVisibleTo(&ventana));
        EXPECT_FALSE(ventana.CMDEliminar()->isVisibleTo(&ventana));
        EXPECT_EQ(ventana.Control<QSpinBox>(QStringLiteral("SPNDecimalImporte"))->value(), 2);
        EXPECT_EQ(ventana.ValorDe(QStringLiteral("OPTValorAtribuible0")).texto,
                  QStringLiteral("1"));
        EXPECT_TRUE(ventana.Control<QCheckBox>(QStringLiteral("CHKArtSinDesp"))->isChecked());
        ventana.Control<QSpinBox>(QStringLiteral("SPNDecimalCantidades"))->setValue(3);
        ventana.PongoValor(QStringLiteral("OPTValorAtribuible3"), ValorTexto(QStringLiteral("4")));
        ventana.Control<QCheckBox>(QStringLiteral("CHKArtSinDesp"))->setChecked(false);

        // A failure at the second row leaves the first one as it was, and says so.
        int escrituras = 0;
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            // Lets the first update pass and refuses the second, so the row SI00106 has already
            // been changed inside the transaction when the failure comes.
            if (s.contains(QStringLiteral("UPDATE TABLAS")) && ++escrituras == 2)
                return QSqlError(QStringLiteral("inyectado"), QStringLiteral("SI00120"),
                                 QSqlError::StatementError);
            return std::nullopt;
        });
        EXPECT_FALSE(ventana.Acepto());
        ConexionGestion->setInterceptor({});
        EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).left(18), decimales);
        EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Datos Generales")));
        // The same window is accepted again without typing anything, so the edits must have
        // survived the failed attempt.
        ASSERT_TRUE(ventana.Acepto());
        ventana.close();
    }
    // Just offset 13 went from 2 to 3, and the first w of the filling is still in its place after
    // the z.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).left(19),
              QString(13, QLatin1Char('x')) + QStringLiteral("3y22zw"));
    // The blank at offset 5 is now 4 and the S at offset 6 is N, while ab1, the blank and the 2
    // before them are as they were.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00120")).left(10),
              QStringLiteral("ab1 24Nqqq"));
    EXPECT_EQ(DatosGenerales.DecimalCantidadesImp, 3) << "closing reloads the general data";
}

// Two workstations on the import settings: another workstation's change of a position this
// window left as shown, or of the general data around them, stays; a position both changed
// refuses the save with the message and writes neither row, and reading again shows the other's.
TEST_P(Importacion, LosDatosGeneralesQueOtroPuestoCambioMientrasSeEditabanNoSePisan)
{
    fila(QStringLiteral("SI00106"), QString(13, QLatin1Char('x')) + QStringLiteral("2y22z"));
    fila(QStringLiteral("SI00120"), QStringLiteral("ab1 2 S"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Saves one change as the other workstation would, through a window of its own opened inside
    // actuo. That window reads the rows at that moment, so it starts from newer data than the one
    // the test keeps open.
    const auto otroGraba = [&otro](const std::function<void(FRMOtrosImp &)> &cambio) {
        otro.actuo([&cambio] {
            FRMOtrosImp ventana;
            ventana.SeleccionoTab(4);
            cambio(ventana);
            ASSERT_TRUE(ventana.Acepto());
        });
    };
    const auto giro = [](const FRMOtrosImp &v, const char *nombre) {
        return v.Control<QSpinBox>(QString::fromLatin1(nombre));
    };
    // This window reads the rows now, before the other workstation writes. What it shows at this
    // point is what a later save is compared with.
    FRMOtrosImp ventana;
    ventana.SeleccionoTab(4);
    giro(ventana, "SPNDecimalCantidades")->setValue(3);
    ventana.Control<QCheckBox>(QStringLiteral("CHKArtSinDesp"))->setChecked(false);
    otroGraba([](FRMOtrosImp &v) {
        v.PongoValor(QStringLiteral("OPTValorAtribuible1"), ValorTexto(QStringLiteral("3")));
    });
    // Changes a character that the tab does not show, writing the row directly. Offset 13 is
    // written back with its old 2, so it does not clash with the 3 waiting in the window.
    otro.actuo([] {
        RutinasPemrin::GraboFuncionTablas(QStringLiteral("SI00106"),
                                          QStringLiteral("G") + QString(12, QLatin1Char('x')) +
                                              QStringLiteral("2y22z"));
    });
    ASSERT_TRUE(ventana.Acepto()) << textosMostrados().join(QLatin1Char('|')).toStdString();
    // Both changes meet in one row: the G from the other side and the 3 from this one. In the
    // second row the 3 at offset 3 is the other's and the N at offset 6 is this window's.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).left(18),
              QStringLiteral("G") + QString(12, QLatin1Char('x')) + QStringLiteral("3y22z"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00120")).left(7),
              QStringLiteral("ab132 N"));

    // Now both sides change offset 15, from 2 to 1 here and to 4 there. The fourth attributable
    // value, in the other row, is changed as well to show that a clash in one row also holds back
    // the other.
    giro(ventana, "SPNDecimalImporte")->setValue(1);
    ventana.PongoValor(QStringLiteral("OPTValorAtribuible3"), ValorTexto(QStringLiteral("4")));
    otroGraba([&giro](FRMOtrosImp &v) { giro(v, "SPNDecimalImporte")->setValue(4); });
    dialogos.olvido();
    // No keeps the window as it was typed: the box still says 1 while the table holds the other's
    // 4.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_EQ(giro(ventana, "SPNDecimalImporte")->value(), 1);
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).mid(15, 1),
              QStringLiteral("4"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00120")).mid(5, 1),
              QStringLiteral(" "))
        << "neither row written";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral(
        "Otro puesto modificó los datos generales de importación mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();
    // The clash is still there, so the second attempt asks again. Yes reads the rows anew, and
    // Acepto returns false all the same because nothing was saved.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_EQ(giro(ventana, "SPNDecimalImporte")->value(), 4) << "read again";
}

TMOX_MOTORES_DE_PRUEBA(Importacion);

} // namespace
