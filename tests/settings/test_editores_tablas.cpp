// The master-table windows offscreen: the shell's list, save, delete, rights and keys, the
// questions a family asks, and what closing the tax editor rebuilds.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMArticulosTabla.h"
#include "FRMCompras.h"
#include "FRMContrasenia.h"
#include "FRMImpuestos.h"
#include "FRMProvincias.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

class Editores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales = {};
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        ControlDeClaves = false;
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}))
            << clave.toStdString();
    }

    QStringList claves(const QString &prefijo)
    {
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), prefijo);
        QStringList lista;
        for (; !rst.Eof(); rst.MoveNext())
            lista << rst.Texto(QStringLiteral("CLAVE"));
        return lista;
    }

    static QString texto(const EditorTablas &e, const char *nombre)
    {
        return e.Control<QLineEdit>(QString::fromLatin1(nombre))->text();
    }
    static void escribo(EditorTablas &e, const char *nombre, const QString &t)
    {
        e.Control<QLineEdit>(QString::fromLatin1(nombre))->setText(t);
    }
};

TEST_P(Editores, ListaGrabaYReseleccionaSinFilasPrevias)
{
    FRMCompras ventana;
    EXPECT_EQ(ventana.Lista()->count(), 0);
    EXPECT_EQ(ventana.Lista()->currentRow(), -1);
    EXPECT_EQ(ventana.Lista()->objectName(), QStringLiteral("LSTDatos"));
    EXPECT_EQ(ventana.Lista()->font().family(), QStringLiteral("Courier New"));

    escribo(ventana, "TXTCodigoSector", QStringLiteral("VTAS"));
    escribo(ventana, "TXTDescSector", QStringLiteral("Ventas"));
    ASSERT_TRUE(ventana.Acepto());
    ASSERT_EQ(ventana.Lista()->count(), 1);
    EXPECT_EQ(ventana.Lista()->currentRow(), 0);
    EXPECT_EQ(ventana.Lista()->item(0)->text(), QStringLiteral("VTAS  Ventas"));
    EXPECT_EQ(texto(ventana, "TXTDescSector"), QStringLiteral("Ventas")) << "shown again";
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "a save shows no message";

    // An empty code ends the save silently.
    escribo(ventana, "TXTCodigoSector", QStringLiteral("   "));
    EXPECT_FALSE(ventana.Acepto());
    EXPECT_EQ(claves(QStringLiteral("SI751")).size(), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Editores, EliminarPreguntaYRecargaAunConNo)
{
    for (const char *c : {"A", "B", "C"})
        fila(QStringLiteral("SI771") + QString::fromLatin1(c), QStringLiteral("Moneda ") + c);
    FRMCompras ventana;
    ventana.SeleccionoTab(3);
    ASSERT_EQ(ventana.Lista()->count(), 3);
    EXPECT_EQ(ventana.Lista()->currentRow(), 0) << "no row remembered: the first one";
    EXPECT_EQ(texto(ventana, "TXTCodMoneda"), QStringLiteral("A"));

    // No still reloads the list: a row added meanwhile shows up.
    fila(QStringLiteral("SI771D"), QStringLiteral("Moneda D"));
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ventana.Elimino());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje pregunta = dialogos.mostrados().first();
    EXPECT_EQ(pregunta.texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Monedas"));
    EXPECT_EQ(pregunta.porDefecto, Respuesta::No);
    EXPECT_EQ(ventana.Lista()->count(), 4);

    // After deleting the last entry, the new last one is selected and shown.
    ventana.Lista()->setCurrentRow(3);
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_EQ(claves(QStringLiteral("SI771")).size(), 3);
    EXPECT_EQ(ventana.Lista()->currentRow(), 2);
    EXPECT_EQ(texto(ventana, "TXTCodMoneda"), QStringLiteral("C"));
    EXPECT_EQ(texto(ventana, "TXTNombreMoneda"), QStringLiteral("Moneda C"));

    // The Delete key and the right button on the list are the same as "&Eliminar".
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    QTest::keyClick(ventana.Lista(), Qt::Key_Delete);
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Monedas")});
    dialogos.respondo(Respuesta::No);
    QTest::mousePress(ventana.Lista()->viewport(), Qt::RightButton);
    EXPECT_EQ(dialogos.mostrados().size(), 2);
}

TEST_P(Editores, UsuarioInhabilitadoNoGrabaNiElimina)
{
    PerfilUsuario = QStringLiteral("PEPE    1");
    fila(QStringLiteral("SI051PEPE    TC"), QStringLiteral("SS"));
    fila(QStringLiteral("SI751VTAS"), QStringLiteral("Ventas"));
    FRMCompras ventana;
    EXPECT_FALSE(ventana.CMDAceptar()->isEnabled());
    EXPECT_FALSE(ventana.CMDEliminar()->isEnabled());
    escribo(ventana, "TXTCodigoSector", QStringLiteral("COMP"));
    escribo(ventana, "TXTDescSector", QStringLiteral("Compras"));
    EXPECT_FALSE(ventana.Acepto());
    QTest::keyClick(ventana.Lista(), Qt::Key_Delete);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_EQ(m.titulo, QStringLiteral("Inhabilitación de la Operación"));
    EXPECT_EQ(claves(QStringLiteral("SI751")), QStringList{QStringLiteral("SI751VTAS")});
}

TEST_P(Editores, TeclasDeLaListaYDelFormulario)
{
    RutinasGenerales::InstaloComportamientoVentanas();
    fila(QStringLiteral("SI751VTAS"), QStringLiteral("Ventas"));
    FRMCompras ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.Lista()->setFocus();
    QTest::keyClick(ventana.Lista(), Qt::Key_Insert);
    EXPECT_NE(QApplication::focusWidget(), ventana.Lista()) << "Insert goes into the fields";
    // Enter moves once to the next control, from every field.
    QWidget *codigo = ventana.Control(QStringLiteral("TXTCodigoSector"));
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ventana.Control(QStringLiteral("TXTDescSector")));
    ventana.close();
}

TEST_P(Editores, CodigoDeTransporteRellenoYMensajeDeNumeroLargo)
{
    FRMProvincias ventana;
    ventana.SeleccionoTab(1);
    dialogos.olvido();
    escribo(ventana, "TXTCodTransporte", QStringLiteral("5"));
    escribo(ventana, "TXTDescTransporte", QStringLiteral("Expreso"));
    escribo(ventana, "TXTDirTransporte", QStringLiteral("Ruta 2"));
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(claves(QStringLiteral("SI071")),
              (QStringList{QStringLiteral("SI071005"), QStringLiteral("SI0710051")}));
    ASSERT_EQ(ventana.Lista()->count(), 1);
    EXPECT_EQ(texto(ventana, "TXTCodTransporte"), QStringLiteral("005"));
    EXPECT_EQ(texto(ventana, "TXTDirTransporte"), QStringLiteral("Ruta 2"));

    // A number too long for its field is refused, the fields kept, nothing written.
    ventana.SeleccionoTab(0);
    dialogos.olvido();
    escribo(ventana, "TXTCodProvincia", QStringLiteral("BA"));
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMCodProvDGI"))->setCurrentIndex(1);
    ventana.Control<EditNumero>(QStringLiteral("TXTLocal"))->setValor(123.45);
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("% Local (Ventas)")));
    EXPECT_EQ(texto(ventana, "TXTCodProvincia"), QStringLiteral("BA"));
    EXPECT_TRUE(claves(QStringLiteral("SI031")).isEmpty());
}

TEST_P(Editores, CodigosDeImpuestosEnLaVentana)
{
    FRMImpuestos ventana;
    EXPECT_EQ(ventana.SSIndexTab1()->tabText(4), QStringLiteral("Códigos C.U.I.T."));
    EXPECT_TRUE(ventana.Lista()->isVisibleTo(&ventana));
    auto *tipo = ventana.Control<ComboMultiColumna>(QStringLiteral("OPTTipo"));
    auto *letra = ventana.Control<ComboMultiColumna>(QStringLiteral("COMComprobante"));
    EXPECT_EQ(tipo->Valor(), QStringLiteral("A"));
    EXPECT_FALSE(letra->isEnabled());
    EXPECT_TRUE(ventana.Control(QStringLiteral("SPNTasa"))->isEnabled());

    // A customer's code: its letter and responsible type; "No Calcula" zeroes its rate.
    tipo->setValor(QStringLiteral("C"));
    EXPECT_TRUE(letra->isEnabled());
    EXPECT_FALSE(ventana.Control(QStringLiteral("SPNTasa"))->isEnabled());
    escribo(ventana, "TXTCodigo", QStringLiteral("RI"));
    escribo(ventana, "TXTDescripcion", QStringLiteral("Resp. Inscripto"));
    ventana.Control<EditNumero>(QStringLiteral("TXTIva"))->setValor(21);
    ventana.Control<EditNumero>(QStringLiteral("TXTPercIva"))->setValor(3);
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMModo3"))->setValor(QStringLiteral("C"));
    EXPECT_EQ(ventana.Control<EditNumero>(QStringLiteral("TXTPercIva"))->Valor(), 0);
    letra->setValor(QStringLiteral("B"));
    ASSERT_TRUE(ventana.Acepto());
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021CRI"));
    EXPECT_EQ(f.mid(15, 3), QStringLiteral("01B"));
    EXPECT_EQ(f.mid(46, 7), QStringLiteral("      0"));
    EXPECT_EQ(f.mid(60, 1), QStringLiteral(" "));

    // Shown from the list: the kind first, so that the modes hold its items.
    ventana.LimpioCampos();
    EXPECT_EQ(tipo->Valor(), QStringLiteral("A"));
    ventana.MuestroFila(0);
    EXPECT_EQ(tipo->Valor(), QStringLiteral("C"));
    EXPECT_EQ(letra->Valor(), QStringLiteral("B"));
    EXPECT_EQ(ventana.ValorDe(QStringLiteral("COMModo3")).texto, QStringLiteral("C"));
    EXPECT_EQ(ventana.ValorDe(QStringLiteral("COMModo0")).texto, QStringLiteral("A"));

    // A code in use is not deleted, and the list is not reloaded.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,IMPUESTO) VALUES ('0000001','RI')")));
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(ventana.Elimino());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Código CRI está en uso, NO puede ser Eliminado"));
    EXPECT_EQ(claves(QStringLiteral("SI021")).size(), 1);
}

TEST_P(Editores, MonotributistasSinListaYCierreDelEditor)
{
    fila(QStringLiteral("SI521001"), QStringLiteral("Regimen general"));
    fila(QStringLiteral("SI021A01"),
         QStringLiteral("IVA 21").leftJustified(25) + QStringLiteral("     21   10.5"));
    FRMImpuestos ventana;
    ventana.SeleccionoTab(6);
    EXPECT_FALSE(ventana.Lista()->isVisibleTo(&ventana));
    ventana.Control<EditNumero>(QStringLiteral("TXTAlicIVA0"))->setValor(1000);
    ventana.Control<EditNumero>(QStringLiteral("TXTAlicIVA1"))->setValor(2000);
    ventana.Control<ComboMultiColumna>(QStringLiteral("COMRegimen3"))
        ->setValor(QStringLiteral("001"));
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(claves(QStringLiteral("SI541")),
              (QStringList{QStringLiteral("SI54101"), QStringLiteral("SI54102")}));
    ventana.LimpioCampos();
    ventana.CargoLista();
    EXPECT_EQ(ventana.Control<EditNumero>(QStringLiteral("TXTAlicIVA1"))->Valor(), 2000)
        << "shown again without a list";

    AlicuotasVigentes = {};
    DatosGenerales.MinimoAnualBienes = 0;
    ventana.close();
    EXPECT_EQ(AlicuotasVigentes[0].valor, 21);
    EXPECT_EQ(AlicuotasVigentes[1].valor, 10.5);
    EXPECT_EQ(DatosGenerales.MinimoAnualBienes, 1000);
    EXPECT_EQ(DatosGenerales.MinimoAnualServicios, 2000);
}

// A new deposit, while deposits are restricted per user: hidden from each user on No, open to
// all on Yes with the administrator's password.
TEST_P(Editores, DepositoNuevoConRestricciones)
{
    ArchivoUsuarios::Cabecera cabecera;
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
    QList<ArchivoUsuarios::Usuario> usuarios(3);
    usuarios[0].Nombre = QStringLiteral("ANA");
    usuarios[1].Nombre = QStringLiteral("SUPER");
    usuarios[2].Nombre = QStringLiteral("BETO");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                              QStringLiteral("Usuarios")));
    ControlDeClaves = true;
    fila(QStringLiteral("SI631ANA     D09"), {});

    FRMArticulosTabla ventana;
    ventana.SeleccionoTab(4);
    escribo(ventana, "TXTCodDeposito", QStringLiteral("01"));
    escribo(ventana, "TXTDescDeposito", QStringLiteral("Central"));
    dialogos.respondo(Respuesta::No);
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea Habilitar este Depósito para TODOS los usuarios."));
    EXPECT_EQ(claves(QStringLiteral("SI631")),
              (QStringList{QStringLiteral("SI631ANA     D01"), QStringLiteral("SI631ANA     D09"),
                           QStringLiteral("SI631BETO    D01")}));

    escribo(ventana, "TXTCodDeposito", QStringLiteral("02"));
    escribo(ventana, "TXTDescDeposito", QStringLiteral("Norte"));
    fila(QStringLiteral("SI631BETO    D02"), {});
    dialogos.respondo(Respuesta::Si);
    alMostrarse<FRMContrasenia>([](FRMContrasenia *f) {
        f->TXTPassword()->setText(QStringLiteral("4321"));
        f->CMDAceptar()->click();
    });
    ASSERT_TRUE(ventana.Acepto());
    EXPECT_FALSE(claves(QStringLiteral("SI631")).contains(QStringLiteral("SI631BETO    D02")));
    EXPECT_FALSE(claves(QStringLiteral("SI631")).contains(QStringLiteral("SI631ANA     D02")));

    // A deleted deposit loses its restriction rows.
    ventana.Lista()->setCurrentRow(0);
    ASSERT_EQ(texto(ventana, "TXTCodDeposito"), QStringLiteral("01"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ventana.Elimino());
    EXPECT_EQ(claves(QStringLiteral("SI631")), QStringList{QStringLiteral("SI631ANA     D09")});
}

TEST_P(Editores, FechaInvalidaDeUnaListaDePrecios)
{
    FRMArticulosTabla ventana;
    ventana.SeleccionoTab(6);
    dialogos.olvido();
    escribo(ventana, "TXTLPCod", QStringLiteral("01"));
    escribo(ventana, "TXTLPDesc", QStringLiteral("Mayorista"));
    escribo(ventana, "TXTValidezDesde", QStringLiteral("31/02/2025"));
    EXPECT_FALSE(ventana.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Control de Fecha"));
    EXPECT_TRUE(claves(QStringLiteral("SI201")).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(Editores);

} // namespace
