// The voucher-type window offscreen: barred tabs, a new code with and without per-user
// restrictions, an in-use code, the reselection after a delete, the tabs' rows.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "CodigosComprobante.h"
#include "ComboMultiColumna.h"
#include "CondicionesVenta.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "FRMComprobantes.h"
#include "FRMContrasenia.h"
#include "FRMSalida.h"
#include "LineasFormato.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "TextoDePdf.h"
#include "TextosDePrueba.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// A company at a workstation of its own, whose settings and temporary files go with the test.
class Comprobantes : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales = {};
        RutinasSarvel::CargoTiposComprobante({});
        PerfilUsuario = QStringLiteral("SUPER   9");
        // The cash-flow concepts the code tab lists.
        filaTablas(QStringLiteral("SI91000000000"), QStringLiteral("FLUJO DE EFECTIVO   03"));
        filaTablas(QStringLiteral("SI911A01"), QStringLiteral("Cobros a clientes"));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        ControlDeClaves = false;
        EstacionDePrueba::TearDown();
    }
    static EditTexto *campo(FRMComprobantes &v, const char *nombre, int indice = -1)
    {
        return v.Control<EditTexto>(QString::fromLatin1(nombre), indice);
    }
    static ComboMultiColumna *lista(FRMComprobantes &v, const char *nombre)
    {
        return v.Control<ComboMultiColumna>(QString::fromLatin1(nombre));
    }
    // A new voucher code typed on the code tab.
    static void codigo(FRMComprobantes &v, const char *codigo, const char *tipo)
    {
        v.SSTab1()->setCurrentIndex(FRMComprobantes::Codigos);
        campo(v, "TXTCodigo")->setText(QString::fromLatin1(codigo));
        campo(v, "TXTDescripcion")->setText(QStringLiteral("Código ") + QLatin1String(codigo));
        lista(v, "COMTipo")->setValor(QString::fromLatin1(tipo));
        lista(v, "COMTipoDocumento")->setValor(QStringLiteral("  "));
    }
    void usuarios()
    {
        ArchivoUsuarios::Cabecera cabecera;
        cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
        QList<ArchivoUsuarios::Usuario> lista(3);
        lista[0].Nombre = QStringLiteral("ANA");
        lista[1].Nombre = QStringLiteral("SUPER");
        lista[2].Nombre = QStringLiteral("BETO");
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, lista,
                                                  QStringLiteral("Usuarios")));
    }
    // An audited company whose users ANA, SUPER and BETO get the restriction rows of a new
    // code, ANA already holding one of another code.
    void conRestriccionesAuditadas()
    {
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        usuarios();
        filaTablas(QStringLiteral("SI631ANA     CZ9"), {});
    }
};

TEST_P(Comprobantes, PosicionDosInhabilitaSoloLosCodigos)
{
    PerfilUsuario = QStringLiteral("ANA     1");
    filaTablas(QStringLiteral("SI051ANA     TT"), QStringLiteral("NS"));
    filaTablas(QStringLiteral("SI121F1"), QStringLiteral("Factura A      FC 1"));
    FRMComprobantes v;
    codigo(v, "F2", "FC");
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Inhabilitación de la Operación"));
    // The codes can still be browsed, not deleted.
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("F1"));
    EXPECT_FALSE(v.Elimino());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI121")), QStringList{QStringLiteral("SI121F1")});
    // Conditions, position 1, are not barred.
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Condiciones);
    campo(v, "TXTCodigoCond")->setText(QStringLiteral("CT"));
    campo(v, "TXTDescripcionCond")->setText(QStringLiteral("Contado"));
    campo(v, "TXTDias", 0)->setText(QStringLiteral("0"));
    campo(v, "TXTPorcentaje", 0)->setText(QStringLiteral("100"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI081")), QStringList{QStringLiteral("SI081CT")});
    EXPECT_EQ(clavesTablas(QStringLiteral("SI161CT")).size(), 6);
    // The new condition is offered to the voucher codes.
    EXPECT_EQ(lista(v, "COMCondVenta")->Columna(0, 1), QStringLiteral("CT"));
}

TEST_P(Comprobantes, CodigoNuevoAuditadoYCodigoEnUsoNoSeElimina)
{
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    usuarios();
    FRMComprobantes v;
    // An entry on an invoice allows the last purchase price that the invoice's own row does
    // not; changing the kind applies the new kind's row again.
    codigo(v, "N1", "FC");
    lista(v, "COMStock")->setValor(QStringLiteral("E"));
    EXPECT_TRUE(v.Control<QCheckBox>(QStringLiteral("CHKUltimaCompra"))->isEnabled());
    lista(v, "COMTipo")->setValor(QStringLiteral("NC"));
    EXPECT_EQ(lista(v, "COMStock")->Valor(), QStringLiteral("E"));
    EXPECT_FALSE(v.Control<QCheckBox>(QStringLiteral("CHKUltimaCompra"))->isEnabled());
    // Stock on a credit note: an exit on NC takes no average cost.
    lista(v, "COMStock")->setValor(QStringLiteral("S"));
    EXPECT_FALSE(v.Control<QCheckBox>(QStringLiteral("CHKPPP"))->isEnabled());
    EXPECT_TRUE(campo(v, "TXTDepSalida")->isEnabled());
    EXPECT_FALSE(campo(v, "TXTDepEntrada")->isEnabled());
    campo(v, "TXTDepSalida")->setText(QStringLiteral("02"));
    ASSERT_TRUE(v.Acepto());
    // No restriction of kind "C" yet: no question, the code is open to everybody.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI631")).isEmpty());
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121N1"));
    EXPECT_EQ(f.mid(15, 2), QStringLiteral("NC"));
    EXPECT_EQ(f.mid(21, 1), QStringLiteral("S"));
    EXPECT_EQ(f.mid(55, 2), QStringLiteral("02"));
    EXPECT_EQ(f.mid(59, 1), QStringLiteral("-"));
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("TANSI121N1")});
    // After the save the fields show the row at the list position.
    EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("N1"));
    campo(v, "TXTDescripcion")->setText(QStringLiteral("Nota de crédito"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION FROM AUDITA ORDER BY SECUENCIA")),
              (QStringList{QStringLiteral("N"), QStringLiteral("M")}));

    // A customer voucher uses the code: neither deleted nor audited.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,VENDEDOR) "
                       "VALUES ('0000009','000000000001','N1','001')")));
    v.LSTDatos()->setCurrentRow(0);
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(v.Elimino());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Código N1 está en uso, NO puede ser Eliminado"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI121")), QStringList{QStringLiteral("SI121N1")});
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION FROM AUDITA")).size(), 2);
}

// Another workstation changes the voucher code shown in the window: the window's save of it is
// refused with the message, writing nothing and keeping what was typed; read again, it shows
// the other workstation's code, and the next save keeps that change with the window's own.
TEST_P(Comprobantes, UnCodigoQueOtroPuestoCambioMientrasSeEditabaNoSePisa)
{
    filaTablas(QStringLiteral("SI121F1"), QStringLiteral("Factura A      FC 1"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Codigos);
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    ASSERT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("F1"));
    otro.actuo([] {
        CodigosComprobante::Codigo c = CodigosComprobante::LeoFuncion(
            QStringLiteral("F1"), RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121F1")));
        c.numeracion = 3;
        ASSERT_TRUE(CodigosComprobante::Grabo(c, {}));
    });
    const auto guardada = [] { return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121F1")); };
    campo(v, "TXTDescripcion")->setText(QStringLiteral("Factura B"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTDescripcion")->text(), QStringLiteral("Factura B"));
    EXPECT_EQ(guardada().left(15).trimmed(), QStringLiteral("Factura A"));
    EXPECT_EQ(guardada().mid(18, 1), QStringLiteral("3"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó el Código de Comprobante F1 mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();

    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTDescripcion")->text(), QStringLiteral("Factura A"));
    EXPECT_EQ(v.Control<QSpinBox>(QStringLiteral("SPNNumeracion"))->value(), 3);
    campo(v, "TXTDescripcion")->setText(QStringLiteral("Factura B"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(guardada().left(15).trimmed(), QStringLiteral("Factura B"));
    EXPECT_EQ(guardada().mid(18, 1), QStringLiteral("3"));
    EXPECT_EQ(columna(QStringLiteral("SELECT ALFA01 FROM TABLAS WHERE CLAVE='SI121F1'")),
              QStringList{QStringLiteral("Factura B")});
}

// A voucher code another workstation changed since the list showed it is not deleted unseen:
// the delete is refused with the message, nothing of the code, its restrictions or its audit
// goes; read again, the code shows as stored and can then be deleted, with its restriction rows
// and its audit row in the same transaction. A statistics code likewise.
TEST_P(Comprobantes, UnCodigoQueOtroPuestoCambioNoSeEliminaSinVerlo)
{
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    usuarios();
    filaTablas(QStringLiteral("SI121F1"), QStringLiteral("Factura A      FC 1"));
    filaTablas(QStringLiteral("SI631ANA     CF1"), {});
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Codigos);
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    ASSERT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("F1"));
    otro.actuo([] {
        CodigosComprobante::Codigo c = CodigosComprobante::LeoFuncion(
            QStringLiteral("F1"), RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121F1")));
        c.descripcion = QStringLiteral("Factura otra");
        ASSERT_TRUE(CodigosComprobante::Grabo(c, {}));
    });
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si); // the confirmation
    dialogos.respondo(Respuesta::Si); // read it again
    EXPECT_FALSE(v.Elimino());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI121")), QStringList{QStringLiteral("SI121F1")});
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              QStringList{QStringLiteral("SI631ANA     CF1")});
    EXPECT_TRUE(columna(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(QStringLiteral("Otro puesto modificó")))
        << dialogos.mostrados()[1].texto.toStdString();
    EXPECT_EQ(campo(v, "TXTDescripcion")->text(), QStringLiteral("Factura otra"));

    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI121")).isEmpty());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI631")).isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("TAESI121F1")});

    filaTablas(QStringLiteral("SI181VMA"), QStringLiteral("VMA"));
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Estadisticas);
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    otro.actuo([] {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE TABLAS SET FUNCION='VDA' WHERE CLAVE='SI181VMA'")));
    });
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(v.Elimino());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI181")), QStringList{QStringLiteral("SI181VMA")});
}

// The same for a sale condition, whose seven rows the window read when it showed it.
TEST_P(Comprobantes, UnaCondicionQueOtroPuestoCambioMientrasSeEditabaNoSePisa)
{
    CondicionesVenta::Condicion c;
    c.codigo = QStringLiteral("CT");
    c.descripcion = QStringLiteral("Contado");
    c.tipo = QStringLiteral("V");
    c.cuotas[0] = {0, 100};
    ASSERT_TRUE(CondicionesVenta::Grabo(c, QStringLiteral("Condiciones")));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Condiciones);
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    ASSERT_EQ(campo(v, "TXTDescripcionCond")->text(), QStringLiteral("Contado"));
    otro.actuo([&c] {
        c.descripcion = QStringLiteral("Contado Suyo");
        ASSERT_TRUE(CondicionesVenta::Grabo(c, QStringLiteral("Condiciones")));
    });
    const auto guardada = [] {
        CondicionesVenta::Condicion g;
        EXPECT_TRUE(CondicionesVenta::Leo(QStringLiteral("CT"), g));
        return g.descripcion;
    };
    campo(v, "TXTDescripcionCond")->setText(QStringLiteral("Contado Mío"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTDescripcionCond")->text(), QStringLiteral("Contado Mío"));
    EXPECT_EQ(guardada(), QStringLiteral("Contado Suyo"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó la Condición de Venta CT mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();

    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTDescripcionCond")->text(), QStringLiteral("Contado Suyo"));
    campo(v, "TXTDescripcionCond")->setText(QStringLiteral("Contado Mío"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(guardada(), QStringLiteral("Contado Mío"));
}

TEST_P(Comprobantes, RestriccionesDeUnCodigoNuevo)
{
    usuarios();
    filaTablas(QStringLiteral("SI631ANA     CZ9"), {});
    FRMComprobantes v;
    // Without password control the restrictions are not in use: no question, no rows.
    codigo(v, "R0", "RC");
    ASSERT_TRUE(v.Acepto());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              QStringList{QStringLiteral("SI631ANA     CZ9")});
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    ControlDeClaves = true;
    // On No the code stays closed to every user but the super user.
    codigo(v, "R1", "RC");
    dialogos.respondo(Respuesta::No);
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea Habilitar este Código para TODOS los usuarios."));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              (QStringList{QStringLiteral("SI631ANA     CR1"), QStringLiteral("SI631ANA     CZ9"),
                           QStringLiteral("SI631BETO    CR1")}));
    // On Yes with the administrator's password it is open to all.
    codigo(v, "R2", "RC");
    dialogos.respondo(Respuesta::Si);
    alMostrarse<FRMContrasenia>([](FRMContrasenia *f) {
        f->TXTPassword()->setText(QStringLiteral("4321"));
        f->CMDAceptar()->click();
    });
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")).size(), 3);
    // Deleting a code removes its restriction rows; the list then shows the new last line.
    ASSERT_EQ(v.LSTDatos()->count(), 2);
    v.LSTDatos()->setCurrentRow(0);
    ASSERT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("R1"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              QStringList{QStringLiteral("SI631ANA     CZ9")});
    EXPECT_EQ(v.LSTDatos()->currentRow(), 0);
    EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("R2"));
}

TEST_P(Comprobantes, ElCodigoSusRestriccionesYSuAuditoriaSeGrabanJuntos)
{
    conRestriccionesAuditadas();
    FRMComprobantes v;
    codigo(v, "R1", "RC");
    // The first restriction row (the second row of TABLAS written) refused: nothing of the
    // code is left.
    const struct
    {
        const char *tabla;
        int enesima;
    } casos[] = {{"TABLAS", 2}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabla);
        int vistas = 0;
        ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
            if (s.trimmed().startsWith(QStringLiteral("INSERT INTO ") + QLatin1String(c.tabla)) &&
                ++vistas == c.enesima)
                return QSqlError({}, QStringLiteral("escritura rechazada"),
                                 QSqlError::StatementError);
            return std::nullopt;
        });
        dialogos.olvido();
        dialogos.respondo(Respuesta::No);
        EXPECT_FALSE(v.Acepto());
        ConexionGestion->setInterceptor({});
        EXPECT_TRUE(clavesTablas(QStringLiteral("SI121")).isEmpty());
        EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
                  QStringList{QStringLiteral("SI631ANA     CZ9")});
        EXPECT_TRUE(columna(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
        EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("R1")) << "what was typed stays";
        bool dicho = false;
        for (const auto &m : dialogos.mostrados())
            dicho = dicho || m.texto.contains(QStringLiteral("escritura rechazada"));
        EXPECT_TRUE(dicho) << "the refused write says why";
    }
    dialogos.respondo(Respuesta::No);
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI121")), QStringList{QStringLiteral("SI121R1")});
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")).size(), 3);
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || CLAVE FROM AUDITA")),
              QStringList{QStringLiteral("TANSI121R1")});
}

// The audit row refused by the database: the code and its restriction rows are written all the
// same, and the refusal told.
TEST_P(Comprobantes, UnaAuditoriaQueLaBaseRechazaNoDetieneElCodigo)
{
    conRestriccionesAuditadas();
    FRMComprobantes v;
    codigo(v, "R1", "RC");
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.trimmed().startsWith(QStringLiteral("INSERT INTO AUDITA")))
            return QSqlError({}, QStringLiteral("escritura rechazada"), QSqlError::StatementError);
        return std::nullopt;
    });
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    EXPECT_TRUE(v.Acepto());
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(clavesTablas(QStringLiteral("SI121")), QStringList{QStringLiteral("SI121R1")});
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")).size(), 3);
    EXPECT_TRUE(columna(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
    bool dicho = false;
    for (const auto &m : dialogos.mostrados())
        dicho = dicho || m.texto.contains(QStringLiteral("escritura rechazada"));
    EXPECT_TRUE(dicho) << "the refused audit row is told";
}

TEST_P(Comprobantes, ReseleccionTrasEliminarYCodigoDeValor)
{
    for (const char *c : {"A1", "A2", "A3"})
        filaTablas(QStringLiteral("SI121") + QLatin1String(c),
                   QStringLiteral("Recibo ") + QLatin1String(c) + QStringLiteral("      RC 1"));
    filaTablas(QStringLiteral("SI341PR"),
               QStringLiteral("Propios").leftJustified(15) + QStringLiteral("PNC"));
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Codigos);
    ASSERT_EQ(v.LSTDatos()->count(), 3);
    v.LSTDatos()->setCurrentRow(2);
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(v.Elimino());
    EXPECT_EQ(v.LSTDatos()->count(), 3);
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    EXPECT_EQ(v.LSTDatos()->currentRow(), 1);
    EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("A2"));
    v.LSTDatos()->setCurrentRow(0);
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    EXPECT_EQ(v.LSTDatos()->currentRow(), 0);
    EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("A2"));

    // A deposit slip's value code must be a customers' cheque or card.
    codigo(v, "B1", "BD");
    campo(v, "TXTCodigoValor")->setText(QStringLiteral("PR"));
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Codigo de Valor Erroneo"));
    EXPECT_EQ(campo(v, "TXTCodigo")->text(), QStringLiteral("B1")) << "what was typed stays";
    // A funds account that does not exist is asked about until the user cancels; Retry reads
    // it again.
    campo(v, "TXTCodigoValor")->clear();
    campo(v, "TXTCuentaFondos")->setText(QStringLiteral("1.1.01"));
    dialogos.respondo(Respuesta::Reintentar);
    dialogos.respondo(Respuesta::Cancelar);
    const auto antes = dialogos.mostrados().size();
    EXPECT_FALSE(v.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), antes + 2);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("La Cuenta 1.1.01 No Existe"));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Fondos"));
    EXPECT_EQ(clavesTablas(QStringLiteral("SI121B")), QStringList{});
    // With the account and a customers' cheque the slip is stored with both.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,CODMONEDA) VALUES (?,?,?)"),
        {QStringLiteral("1.1.01"), QStringLiteral("B"), QStringLiteral("L")}));
    filaTablas(QStringLiteral("SI341CH"),
               QStringLiteral("Cheques").leftJustified(15) + QStringLiteral("CNC"));
    campo(v, "TXTCodigoValor")->setText(QStringLiteral("CH"));
    ASSERT_TRUE(v.Acepto());
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121B1"));
    EXPECT_EQ(f.mid(85, 12), QStringLiteral("1.1.01      "));
    EXPECT_EQ(f.mid(98, 2), QStringLiteral("CH"));
}

TEST_P(Comprobantes, CargaAutomaticaDeCuotas)
{
    FRMComprobantes v;
    campo(v, "TXTCodigoCond")->setText(QStringLiteral("T3"));
    campo(v, "TXTDescripcionCond")->setText(QStringLiteral("Tres cuotas"));
    // 34 instalments would fall due past 999 days: refused, nothing loaded.
    campo(v, "TXTCargaAutomatica")->setText(QStringLiteral("34"));
    v.Control<QPushButton>(QStringLiteral("CMDEjecutar"))->click();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("cargue hasta 33 cuotas")));
    EXPECT_TRUE(campo(v, "TXTDias", 0)->text().isEmpty());
    campo(v, "TXTCargaAutomatica")->setText(QStringLiteral("3"));
    v.Control<QPushButton>(QStringLiteral("CMDEjecutar"))->click();
    EXPECT_EQ(campo(v, "TXTPorcentaje", 0)->text(), QStringLiteral("33.33"));
    EXPECT_EQ(campo(v, "TXTPorcentaje", 2)->text(), QStringLiteral("33.34"));
    EXPECT_EQ(campo(v, "TXTDias", 2)->text(), QStringLiteral("90"));
    // Shares that do not make 100 are refused on the first instalment page.
    campo(v, "TXTPorcentaje", 2)->setText(QStringLiteral("33.33"));
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La suma de los porcentajes de las cuotas no es 100%."));
    EXPECT_EQ(v.Control<QTabWidget>(QStringLiteral("SSTabCuotas"))->currentIndex(), 1);
    EXPECT_EQ(campo(v, "TXTDescripcionCond")->text(), QStringLiteral("Tres cuotas"));
    // A double click on a share puts the remaining share into it.
    QTest::mouseDClick(campo(v, "TXTPorcentaje", 2), Qt::LeftButton);
    EXPECT_EQ(campo(v, "TXTPorcentaje", 2)->text(), QStringLiteral("33.34"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(funcionTablas(QStringLiteral("SI161T3")),
              QStringLiteral(" 30 33.33 60 33.33 90 33.34") +
                  QStringLiteral("        0").repeated(4));
}

// The keyboard goes on from the basic data to the instalments and between their two pages: each
// page comes forward as the focus reaches one of its fields.
TEST_P(Comprobantes, ElTecladoRecorreLasPaginasDeCuotas)
{
    FRMComprobantes v;
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    auto *paginas = v.Control<QTabWidget>(QStringLiteral("SSTabCuotas"));
    QWidget *ejecutar = v.Control<QPushButton>(QStringLiteral("CMDEjecutar"));
    const struct
    {
        QWidget *desde;
        bool atras;
        int pagina;
        QWidget *llega;
    } casos[] = {
        {campo(v, "TXTDescuentoAlt", 2), false, 1, campo(v, "TXTDias", 0)},
        {campo(v, "TXTDias", 0), true, 0, campo(v, "TXTDescuentoAlt", 2)},
        {ejecutar, false, 2, campo(v, "TXTDias", 24)},
        {campo(v, "TXTDias", 24), true, 1, ejecutar},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.llega->objectName().toStdString());
        RutinasGenerales::MuestroPaginaDe(c.desde);
        c.desde->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&c] { return QApplication::focusWidget() == c.desde; }));
        QTest::keyClick(c.desde, Qt::Key_Tab, c.atras ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(paginas->currentIndex(), c.pagina);
        EXPECT_EQ(QApplication::focusWidget(), c.llega);
    }
    // Enter goes on as Tab does.
    RutinasGenerales::MuestroPaginaDe(campo(v, "TXTDescuentoAlt", 2));
    campo(v, "TXTDescuentoAlt", 2)->setFocus();
    RutinasGenerales::PasoSiguienteControl(&v);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), campo(v, "TXTDias", 0));
}

TEST_P(Comprobantes, PestaniasDeFilasSimples)
{
    FRMComprobantes v;
    // Statistics code.
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Estadisticas);
    campo(v, "TXTCodigoEst")->setText(QStringLiteral("VE1"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI181VE1")).trimmed(),
              QStringLiteral("VMA") + QString(17, QLatin1Char(' ')) +
                  QStringLiteral("Mensual-CLIENTE"));
    // Numbering row.
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Numeraciones);
    lista(v, "COMTipoNumeracion")->setValor(QStringLiteral("FC"));
    campo(v, "TXTSucursal")->setText(QStringLiteral("1"));
    campo(v, "TXTNumero", 0)->setText(QStringLiteral("125"));
    campo(v, "TXTNumero", 2)->setText(QStringLiteral("7"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC0001A")).trimmed(),
              QStringLiteral("00000125        00000007"));
    EXPECT_EQ(v.LSTDatos()->item(0)->text(), QStringLiteral("FC0001A  00000125        00000007"));
    // Operation type: "7" is stored as "07" and shown so.
    v.SSTab1()->setCurrentIndex(FRMComprobantes::OperacionVenta);
    campo(v, "TXTCodigoOpVenta")->setText(QStringLiteral("7"));
    campo(v, "TXTDescripcionOpVenta")->setText(QStringLiteral("Venta local"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI241")), QStringList{QStringLiteral("SI24107")});
    EXPECT_EQ(campo(v, "TXTCodigoOpVenta")->text(), QStringLiteral("07"));
    // Copies: choosing a receipt disables the mail switch; a double click on the B frame takes
    // the other frame's fields.
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Copias);
    lista(v, "COMTipoCopia")->setValor(QStringLiteral("RC"));
    EXPECT_FALSE(v.Control<QCheckBox>(QStringLiteral("CHKMail"))->isEnabled());
    campo(v, "TXTImpresora", 0)->setText(QStringLiteral("P3"));
    QTest::mouseDClick(v.Control<QGroupBox>(QStringLiteral("FRALetras"), 1), Qt::LeftButton);
    EXPECT_EQ(campo(v, "TXTImpresora", 1)->text(), QStringLiteral("P3"));
    campo(v, "TXTImpresionCopia")->setText(QStringLiteral("1"));
    campo(v, "TXTSecuenciaCopia")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v.Acepto());
    const QString copia = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI141RC11"));
    EXPECT_EQ(copia.mid(24, 1) + copia.mid(71, 1), QStringLiteral("P3"));
    EXPECT_EQ(copia.mid(51, 1) + copia.mid(72, 1), QStringLiteral("P3"));
    // Closing works out the delivery-note letter again.
    filaTablas(QStringLiteral("SI091RE0001R"), {});
    LetraRemito = QStringLiteral("X");
    v.reject();
    EXPECT_EQ(LetraRemito, QStringLiteral("R"));
}

TEST_P(Comprobantes, LineaDeFormato)
{
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Formatos);
    EXPECT_FALSE(v.Control<QGroupBox>(QStringLiteral("FRALinea"))->isEnabled());
    lista(v, "COMTipoFormato")->setValor(QStringLiteral("DC"));
    EXPECT_EQ(lista(v, "COMSector")->Valor(), QStringLiteral("C"));
    lista(v, "COMSector")->setValor(QStringLiteral("P"));
    v.Continuo();
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Sector Erroneo"));
    lista(v, "COMTipoFormato")->setValor(QStringLiteral("OP"));
    lista(v, "COMSector")->setValor(QStringLiteral("I"));
    campo(v, "TXTFormato")->setText(QStringLiteral("1"));
    campo(v, "TXTSecuencia")->setText(QStringLiteral("4"));
    v.Continuo();
    EXPECT_EQ(campo(v, "TXTSecuencia")->text(), QStringLiteral("004"));
    EXPECT_TRUE(v.Control<QGroupBox>(QStringLiteral("FRALinea"))->isEnabled());
    ComboMultiColumna *dato = lista(v, "COMDato");
    ASSERT_GT(dato->count(), 1);
    dato->setCurrentIndex(1);
    campo(v, "TXTLinea")->setText(QStringLiteral("2"));
    campo(v, "TXTColumna")->setText(QStringLiteral("010"));
    campo(v, "TXTLongitud")->setText(QStringLiteral("10"));
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("El número de linea debe ser 1"));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI641")).isEmpty());
    campo(v, "TXTLinea")->setText(QStringLiteral("1"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI641")),
              (QStringList{QStringLiteral("SI6411A000"), QStringLiteral("SI6411I004")}));
    // The list's first line is the header; the line row loads with the format's kind.
    ASSERT_EQ(v.LSTDatos()->count(), 2);
    v.LSTDatos()->setCurrentRow(1);
    EXPECT_EQ(lista(v, "COMTipoFormato")->Valor(), QStringLiteral("OP"));
    EXPECT_EQ(campo(v, "TXTColumna")->text(), QStringLiteral("010"));
    EXPECT_TRUE(v.Control<QPushButton>(QStringLiteral("CMDCopiar"))->isEnabled());
    // Deleting the header deletes the whole format.
    v.LSTDatos()->setCurrentRow(0);
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Confirma la eliminación de todo el formato ?"));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI641")).isEmpty());
}

// A format line another workstation changed while the window showed it is not overwritten:
// the save is refused with the message; read again, the window shows the other's line.
TEST_P(Comprobantes, UnaLineaDeFormatoQueOtroPuestoCambioNoSePisa)
{
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Formatos);
    lista(v, "COMTipoFormato")->setValor(QStringLiteral("OP"));
    lista(v, "COMSector")->setValor(QStringLiteral("I"));
    campo(v, "TXTFormato")->setText(QStringLiteral("1"));
    campo(v, "TXTSecuencia")->setText(QStringLiteral("4"));
    v.Continuo();
    lista(v, "COMDato")->setCurrentIndex(1);
    campo(v, "TXTLinea")->setText(QStringLiteral("1"));
    campo(v, "TXTColumna")->setText(QStringLiteral("010"));
    campo(v, "TXTLongitud")->setText(QStringLiteral("10"));
    ASSERT_TRUE(v.Acepto());
    v.LSTDatos()->setCurrentRow(1);
    ASSERT_EQ(campo(v, "TXTColumna")->text(), QStringLiteral("010"));

    const QString clave = QStringLiteral("SI6411I004");
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    otro.actuo([&clave] {
        const QString guardada = RutinasPemrin::LeoFuncionTablas(clave);
        LineasFormato::Linea l = LineasFormato::LeoFuncion(clave, guardada);
        l.columna = 20;
        LineasFormato::Rechazo rechazo;
        const std::optional<QString> f =
            LineasFormato::ArmoFuncion(l, QStringLiteral("OP"), rechazo);
        ASSERT_TRUE(f.has_value());
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"), {*f, clave}));
    });
    const auto columnaGuardada = [&clave] {
        return LineasFormato::LeoFuncion(clave, RutinasPemrin::LeoFuncionTablas(clave)).columna;
    };
    campo(v, "TXTColumna")->setText(QStringLiteral("030"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTColumna")->text(), QStringLiteral("030"));
    EXPECT_EQ(columnaGuardada(), 20);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó la línea 1I004 del formato mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();

    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTColumna")->text(), QStringLiteral("020"));
    campo(v, "TXTColumna")->setText(QStringLiteral("030"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(columnaGuardada(), 30);
}

TEST_P(Comprobantes, PruebaDelFormatoLeidaDelPdf)
{
    // The workstation's PDF printer "02", which files every document it prints.
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
    definoPdf(QStringLiteral("Comprobantes PDF"));
    // The document is opened for the user: a stand-in of the desktop's opener notes which.
    ProgramaFalso abridor(QStringLiteral("xdg-open"));

    // Format 1 of an invoice: a header datum and a literal, an item and a footer amount.
    filaTablas(QStringLiteral("SI6411A000"), QStringLiteral(" FC  Factura"));
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A0230 I"));
    filaTablas(QStringLiteral("SI6411C002"), QStringLiteral("2010LN 17 NFACTURA DE PRUEBA"));
    filaTablas(QStringLiteral("SI6411I001"), QStringLiteral("1001A0250 I"));
    filaTablas(QStringLiteral("SI6411P001"), QStringLiteral("1040N0112IN"));
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Formatos);
    ASSERT_EQ(v.LSTDatos()->count(), 5);
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(1);
    ASSERT_EQ(campo(v, "TXTFormato")->text(), QStringLiteral("1"));
    ASSERT_TRUE(v.Control<QPushButton>(QStringLiteral("CMDProbar"))->isEnabled());
    QStringList ofrecidas;
    bool sinHojas = false;
    alMostrarse<FRMSalida>([&ofrecidas, &sinHojas](FRMSalida *ventana) {
        auto *combo = ventana->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        for (int i = 0; i < combo->count(); ++i)
            ofrecidas << combo->itemData(i).toString();
        combo->setCurrentIndex(combo->findData(QStringLiteral("I02")));
        sinHojas = true;
        for (const char *nombre : {"TXTFechaListado", "TXTNroHoja", "TXTHojaInicial",
                                   "TXTHastaHoja", "TXTDesplazamiento"})
            sinHojas = sinHojas &&
                       !ventana->findChild<QWidget *>(QString::fromLatin1(nombre))->isEnabled();
        ventana->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    dialogos.respondo(Respuesta::Si);
    v.Listado();
    EXPECT_TRUE(v.SSTab1()->isEnabled());
    EXPECT_TRUE(sinHojas) << "the listing date, pages and offset are not the test's";
    // Only the screen and the printers are offered.
    for (const QString &o : ofrecidas)
        EXPECT_TRUE(o.startsWith(QLatin1Char('P')) || o.startsWith(QLatin1Char('I')))
            << o.toStdString();
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Impresión Correcta ?"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !abridor.argumentos().isEmpty(); }, 30000));
    ASSERT_EQ(abridor.argumentos().size(), 1);
    const QString pdf = abridor.argumentos().first();
    ASSERT_TRUE(pdf.endsWith(QStringLiteral(".pdf"))) << pdf.toStdString();
    // The text as a user would read it: composed accents, the page's form feed aside.
    const QStringList lineas = TextoDePdf(pdf)
                                   .normalized(QString::NormalizationForm_C)
                                   .remove(QLatin1Char('\f'))
                                   .split(QLatin1Char('\n'));
    // Header lines and an empty one, the item lines and an empty one, the footer, then the
    // company: every text shows its own name, every number its own index (no decimals here).
    EXPECT_EQ(lineas.join(QLatin1Char('|')),
              QString(QStringLiteral("Razón Social|         FACTURA DE PRUEBA||Descripción||") +
                      QString(29, QLatin1Char(' ')) + QStringLiteral("1|Ferretería del Sur|")));
}

TEST_P(Comprobantes, CopiaDeFormatoEnUnaTransaccion)
{
    filaTablas(QStringLiteral("SI6411A000"), QStringLiteral(" FC  Factura"));
    filaTablas(QStringLiteral("SI6411B000"), QStringLiteral(" fondo.png"));
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A0230 I"));
    TextosDePrueba textos;
    FRMComprobantes v;
    v.SSTab1()->setCurrentIndex(FRMComprobantes::Formatos);
    ASSERT_EQ(v.LSTDatos()->count(), 2) << "the background row is not listed";
    v.LSTDatos()->setCurrentRow(1);
    // A copy the database refuses half-way: nothing of format 2, the message, the row shown.
    textos.respuestas = {QStringLiteral("2")};
    {
        ConexionQueFalla falla(*ConexionGestion, 3);
        EXPECT_FALSE(v.CopioFormato());
        ASSERT_TRUE(falla.fallo());
    }
    ASSERT_EQ(textos.pedidos.size(), 1);
    EXPECT_EQ(textos.pedidos[0].texto, QStringLiteral("Ingrese el nuevo código de formato"));
    EXPECT_EQ(textos.pedidos[0].titulo, QStringLiteral("Formato de comprobantes"));
    EXPECT_TRUE(
        dialogos.mostrados().last().texto.startsWith(QStringLiteral("El formato no fue copiado")));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI6412")).isEmpty());
    EXPECT_EQ(campo(v, "TXTColumna")->text(), QStringLiteral("001"));
    // Then it is copied whole, background included, and the list shows the new rows.
    textos.respuestas = {QStringLiteral("2")};
    ASSERT_TRUE(v.CopioFormato());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI6412")).size(), 3);
    EXPECT_EQ(v.LSTDatos()->count(), 4);
    // Onto a code that has rows it is refused; a cancelled question copies nothing.
    textos.respuestas = {QStringLiteral("2")};
    EXPECT_FALSE(v.CopioFormato());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Hay registros para el nuevo código de formato"));
    EXPECT_FALSE(v.CopioFormato());
    EXPECT_EQ(clavesTablas(QStringLiteral("SI641")).size(), 6);
}

TMOX_MOTORES_DE_PRUEBA(Comprobantes);

} // namespace
