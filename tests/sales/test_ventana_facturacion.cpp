// The wholesale invoice window offscreen, on each engine: the voucher codes a user may issue,
// the document boxes a code change leaves, the reset for the next voucher and the close box.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMFacturacion.h"
#include "OpcionesDePrueba.h"
#include "PerfilUsuario.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VentanaFacturacion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The user's barred operations are looked up in the company's folder.
        m_directorio = std::exchange(DirectorioEmpresaActual, m_dir.path() + QLatin1Char('/'));
        PerfilUsuario = QStringLiteral("VENTAS");
        DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
        // One row in each family the header's combos show, so that none is reported empty.
        for (const char *fila :
             {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado                       "
              "       V')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI24101','Venta')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281200','Argentina')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Uno')"})
            ejecuto(QString::fromLatin1(fila));
        for (const auto &[codigo, tipo, es] :
             {std::tuple{"FA", "FC", "S"}, std::tuple{"FR", "FO", "S"}, std::tuple{"CR", "NC", "E"},
              std::tuple{"DB", "ND", "S"}, std::tuple{"RM", "RE", "S"}, std::tuple{"RP", "RP", "S"},
              std::tuple{"DV", "DR", "E"}, std::tuple{"TI", "TQ", "S"},
              // A code of a listed kind that moves no goods in or out is never offered.
              std::tuple{"FT", "FC", "T"}}) {
            QString f(70, QLatin1Char(' '));
            f.replace(0, 15, QStringLiteral("%1").arg(QString::fromLatin1(tipo), -15));
            f.replace(15, 2, QString::fromLatin1(tipo));
            f.replace(21, 1, QString::fromLatin1(es));
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                QVariantList{QString(QStringLiteral("SI121") + QString::fromLatin1(codigo)), f}));
        }
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        if (!m_directorio.isNull())
            DirectorioEmpresaActual = m_directorio;
        DatosGenerales.FacSoloPedidos.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.FechaTrabajo = {};
        EmpresaDePrueba::TearDown();
    }
    // The user's options of area "FC": "S" at the positions given (from 1).
    void barro(std::initializer_list<int> posiciones)
    {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051VENTAS  FC'"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051VENTAS  FC','%1')")
                    .arg(OpcionesBarradas(posiciones)));
    }
    template <class T> static T *control(FRMFacturacion &v, const char *nombre)
    {
        auto *c = qobject_cast<T *>(v.Control(QString::fromLatin1(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static QStringList codigos(FRMFacturacion &v)
    {
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        QStringList lista;
        for (int i = 0; i < combo->ListCount(); ++i)
            lista << combo->Columna(i, 0).trimmed();
        return lista;
    }
    static void elijo(FRMFacturacion &v, const char *codigo)
    {
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        combo->setValor(QString::fromLatin1(codigo));
        ASSERT_EQ(combo->Valor().trimmed(), QString::fromLatin1(codigo));
    }
    // Enabled "+" or not "-", and "v" when empty, for the branch and number of the order, the
    // delivery note and the voucher applied.
    static QString cajas(FRMFacturacion &v)
    {
        QStringList c;
        for (const auto &[sucursal, numero] :
             {std::pair{"TXTNumeroS", "TXTNumero"}, std::pair{"TXTRemitoS", "TXTRemito"},
              std::pair{"TXTAplicacionS", "TXTAplicacion"}}) {
            auto *s = control<QLineEdit>(v, sucursal);
            auto *n = control<QLineEdit>(v, numero);
            EXPECT_EQ(s->isEnabled(), n->isEnabled()) << numero;
            c << QString::fromLatin1(n->isEnabled() ? "+" : "-") +
                     (s->text().isEmpty() && n->text().isEmpty() ? QStringLiteral("v") : QString());
        }
        return c.join(QLatin1Char(' '));
    }
    static void lleno(FRMFacturacion &v)
    {
        for (const char *nombre : {"TXTNumeroS", "TXTNumero", "TXTRemitoS", "TXTRemito",
                                   "TXTAplicacionS", "TXTAplicacion"})
            if (control<QLineEdit>(v, nombre)->isEnabled())
                control<QLineEdit>(v, nombre)->setText(QStringLiteral("0001"));
    }
    void sinMensajes()
    {
        for (const auto &m : dialogos.mostrados())
            ADD_FAILURE() << m.texto.toStdString();
    }
    QTemporaryDir m_dir;
    QString m_directorio;
};

TEST_P(VentanaFacturacion, TheCodesListedAreThoseOfTheKindsTheUserMayIssue)
{
    struct Caso
    {
        std::initializer_list<int> barradas;
        const char *codigos;
    };
    const Caso casos[] = {
        {{}, "CR DB DV FA FR RM RP TI"},
        {{12}, "DB DV FA FR RM RP TI"},
        {{9}, "CR DB DV RM RP TI"},
        {{9, 12, 13, 14, 15, 16, 18}, ""},
    };
    for (const Caso &k : casos) {
        barro(k.barradas);
        FRMFacturacion v;
        QStringList lista = codigos(v);
        lista.sort();
        EXPECT_EQ(lista.join(QLatin1Char(' ')), QLatin1String(k.codigos));
        if (!lista.isEmpty()) {
            EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->ListIndex(), 0)
                << "the first code is chosen";
        }
    }
}

TEST_P(VentanaFacturacion, ACodeChangeLeavesTheDocumentBoxesOfItsKind)
{
    barro({});
    for (const auto &[contra, esperado] :
         {std::pair{"S", "+v -v -v"}, std::pair{"N", "-v +v -v"}}) {
        DatosGenerales.FacSoloPedidos = QString::fromLatin1(contra);
        FRMFacturacion v;
        elijo(v, "FA");
        lleno(v);
        elijo(v, "DV");
        EXPECT_EQ(cajas(v), QLatin1String(esperado)) << "against orders " << contra;
        EXPECT_EQ(v.Comprobante().codigo.tipo, QStringLiteral("DR"));
    }

    DatosGenerales.FacSoloPedidos = QStringLiteral("N");
    FRMFacturacion v;
    elijo(v, "FA");
    lleno(v);
    EXPECT_EQ(cajas(v), QStringLiteral("+ + +"));
    elijo(v, "RM");
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v -v"));
    elijo(v, "DB");
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v +v"))
        << "a debit note leaves the boxes a delivery note closed as they were";
    sinMensajes();
}

TEST_P(VentanaFacturacion, TheResetEmptiesTheVoucherButKeepsCodeBranchDatesAndRate)
{
    barro({22});
    for (const char *pais : {"", "P"}) {
        DatosGenerales.PAIS = QString::fromLatin1(pais);
        FRMFacturacion v;
        v.show();
        elijo(v, "FA");
        control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("0000001"));
        lleno(v);
        control<EditNumero>(v, "TXTBonif1")->setValor(5);
        control<ComboMultiColumna>(v, "COMFiscal")->setValor(QStringLiteral("E"));
        control<EditNumero>(v, "TXTCotizacion")->setValor(950);
        const QDate vencimiento(2026, 4, 9);
        control<EditFecha>(v, "TXTFecVencimiento")->setValor(vencimiento);
        v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);

        v.LimpioComprobante();

        EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty(), *pais == '\0')
            << "the customer stays only in country P";
        EXPECT_EQ(cajas(v), QStringLiteral("+v +v +v"));
        EXPECT_EQ(control<EditNumero>(v, "TXTBonif1")->Valor(), 0);
        EXPECT_EQ(control<EditNumero>(v, "TXTCotizacion")->Valor(), 950);
        EXPECT_EQ(control<EditFecha>(v, "TXTFecEmision")->Valor(), QDate(2026, 3, 10));
        EXPECT_FALSE(control<EditFecha>(v, "TXTFecEmision")->isEnabled())
            << "the user may not change the issue date";
        EXPECT_EQ(control<EditFecha>(v, "TXTFecVencimiento")->Valor(), vencimiento);
        EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->Valor().trimmed(),
                  QStringLiteral("FA"));
        EXPECT_EQ(control<ComboMultiColumna>(v, "COMFiscal")->Valor(), QStringLiteral("N"))
            << "a voucher starts as a non-fiscal one";
        EXPECT_FALSE(v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->isEnabled());
        EXPECT_FALSE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        const SesionFacturacion::Comprobante &c = v.Comprobante();
        EXPECT_EQ(c.ultimoItem, -1);
        EXPECT_EQ(c.codigoAplicado, QStringLiteral("00"));
        EXPECT_EQ(c.codigo.tipo, QStringLiteral("FC")) << "the code read stays";
        EXPECT_EQ(c.opciones.mid(21, 1), QStringLiteral("S"));
    }
}

TEST_P(VentanaFacturacion, TheCloseBoxClosesAVoucherWithoutItemsWithoutAsking)
{
    barro({33});
    for (const char *cliente : {"", "0000001"}) {
        FRMFacturacion v;
        v.show();
        control<QLineEdit>(v, "TXTProveedor")->setText(QString::fromLatin1(cliente));
        EXPECT_TRUE(v.close()) << cliente;
    }
    sinMensajes();
}

TMOX_MOTORES_DE_PRUEBA(VentanaFacturacion);

} // namespace
