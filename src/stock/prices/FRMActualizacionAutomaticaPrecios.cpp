/*
 * Lets the user pick a workbook, say which of its columns holds each datum, and run the price
 * load. The constructor builds the controls from kDatos and restores the stored choices, which the
 * destructor writes back. Acepto gathers the choices, locks the inputs and calls
 * ActualizacionPlanilla::Cargo, which reports and asks through callbacks. Cancelling is
 * cooperative: during a run Cancelo and closeEvent only raise m_cancelacion, and the load learns
 * of it when it calls cancelacionPedida.
 */
#include "FRMActualizacionAutomaticaPrecios.h"

#include "ActualizacionPlanilla.h"
#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "Registro.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The constructor reads and the destructor writes under this same section; if the text changes,
// the choices stored before are no longer found.
const QString kSeccion = QStringLiteral("Actualizacion Automatica Precios");

struct Dato
{
    const char *etiqueta;
    const char *valor; // the registry value
    const char *porDefecto;
    bool opcional; // offers "No Informado"
};

// The position here is also the index in m_columnas. Acepto reads the combos by fixed number and
// the loops run to 5, so a new or moved row must be carried to all of them.
const Dato kDatos[] = {
    {"Columna &Número de Artículo", "Articulo", "A", false},
    {"Columna &Lista de Precio", "Lista", "C", false},
    {"Columna &Precio", "Precio", "D", true},
    {"Columna Número de Cl&iente", "Cliente", "", true},
    {"Columna &Descuento", "Descuento", "", true},
};

} // namespace

FRMActualizacionAutomaticaPrecios::FRMActualizacionAutomaticaPrecios(QWidget *padre)
    : QDialog(padre), m_panel(new QWidget), TXTArchivo(new QLineEdit),
      CHKPreciosCero(new QCheckBox(
          QStringLiteral("Si viene informado precio cero actualizar con ese valor."))),
      LBLArticulo(new QLabel), CMDExaminar(new QPushButton(QStringLiteral("...."))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMActualizacionAutomaticaPrecios"));
    setWindowTitle(QStringLiteral("Actualización Automática de Precios"));
    TXTArchivo->setObjectName(QStringLiteral("TXTArchivo"));
    CHKPreciosCero->setObjectName(QStringLiteral("CHKPreciosCero"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // QDialog makes its push buttons auto-default, so Enter in the file box would press one of
    // them.
    for (QPushButton *b : {CMDExaminar, CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
    auto *formulario = new QFormLayout(m_panel);
    auto *archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo);
    archivo->addWidget(CMDExaminar);
    formulario->addRow(QStringLiteral("Archivo"), archivo);
    for (int n = 0; n < 5; ++n) {
        auto *c = new ComboMultiColumna;
        c->setObjectName(QStringLiteral("COMColumna%1").arg(n));
        c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0); // the letter is the value
        c->setColumnasVisibles(1);
        // "Columna C;C" shows its first part, and its second part, "C", is what Valor gives.
        for (char letra = 'A'; letra <= 'K'; ++letra)
            c->AddItem(QStringLiteral("Columna ") + QLatin1Char(letra) + QLatin1Char(';') +
                       QLatin1Char(letra));
        // The value after the semicolon is a blank, so Acepto and the destructor trim Valor to get
        // an empty text for "not given".
        if (kDatos[n].opcional)
            c->AddItem(QStringLiteral("No Informado; "));
        m_columnas[n] = c;
        formulario->addRow(QString::fromUtf8(kDatos[n].etiqueta), c);
    }
    formulario->addRow(CHKPreciosCero);
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    (new QVBoxLayout(proceso))->addWidget(LBLArticulo);
    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(proceso);
    todo->addLayout(botones);
    RutinasGenerales::InicializoFormulario(this);
    // A stored letter chooses its column; a blank is "No Informado", the last item; a combo
    // left without a choice takes its default.
    const auto elijo = [](ComboMultiColumna *c, const QString &letra) {
        if (letra.isEmpty())
            c->setListIndex(c->ListCount() - 1);
        else
            c->setValor(letra);
    };
    for (int n = 0; n < 5; ++n) {
        const QString porDefecto = QString::fromLatin1(kDatos[n].porDefecto);
        QString letra =
            Registry::LeoRegistroDefecto(kSeccion, QString::fromLatin1(kDatos[n].valor), porDefecto)
                .trimmed();
        // The article and list combos have no "No Informado" item: an empty letter would make
        // elijo take their last item, column K, so the default comes in first.
        if (letra.isEmpty() && !kDatos[n].opcional)
            letra = porDefecto;
        elijo(m_columnas[n], letra);
        if (m_columnas[n]->ListIndex() < 0)
            elijo(m_columnas[n], porDefecto);
    }
    // Only a stored "S" checks the box; anything else leaves it unchecked.
    CHKPreciosCero->setChecked(Registry::LeoRegistro(kSeccion, QStringLiteral("Precios Cero")) ==
                               QLatin1String("S"));
    connect(CMDExaminar, &QPushButton::clicked, this, [this] {
        if (RutinasGenerales::ElijoArchivo(QStringLiteral("A"), *TXTArchivo, {},
                                           QStringLiteral("Archivos *.XLS|*.XLS;*.XLSX")))
            CMDAceptar->setFocus();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMActualizacionAutomaticaPrecios::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMActualizacionAutomaticaPrecios::Cancelo);
}

// The choices are stored however the window was closed, Cancelar included. The controls can still
// be read because QWidget deletes its children only after this body has run.
FRMActualizacionAutomaticaPrecios::~FRMActualizacionAutomaticaPrecios()
{
    for (int n = 0; n < 5; ++n)
        Registry::GraboRegistro(kSeccion, QString::fromLatin1(kDatos[n].valor),
                                m_columnas[n]->Valor().trimmed());
    Registry::GraboRegistro(kSeccion, QStringLiteral("Precios Cero"),
                            CHKPreciosCero->isChecked() ? QStringLiteral("S")
                                                        : QStringLiteral("N"));
}

// QDialog answers Escape by rejecting at once, which would hide the window in the middle of a
// load; Cancelo turns it into a request while one runs.
void FRMActualizacionAutomaticaPrecios::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        Cancelo();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// During a run the close is refused and becomes a request to cancel, because Acepto is still on
// the stack and its callbacks use this window.
void FRMActualizacionAutomaticaPrecios::closeEvent(QCloseEvent *evento)
{
    if (m_enProceso) {
        m_cancelacion = true;
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void FRMActualizacionAutomaticaPrecios::Cancelo()
{
    if (m_enProceso)
        m_cancelacion = true;
    else
        reject();
}

// Runs the whole load inside the click and returns when it has ended and its result has been
// shown.
void FRMActualizacionAutomaticaPrecios::Acepto()
{
    if (TXTArchivo->text().trimmed().isEmpty()) {
        TXTArchivo->setFocus();
        return;
    }
    ActualizacionPlanilla::Columnas c;
    c.articulo = m_columnas[0]->Valor().trimmed();
    c.lista = m_columnas[1]->Valor().trimmed();
    c.precio = m_columnas[2]->Valor().trimmed();
    c.cliente = m_columnas[3]->Valor().trimmed();
    c.descuento = m_columnas[4]->Valor().trimmed();
    c.preciosCero = CHKPreciosCero->isChecked();
    // Tested before anything is locked or flagged, so this return has no state to restore.
    if (!ActualizacionPlanilla::ColumnasValidas(c)) {
        Dialogos::MsgBox(QStringLiteral("Las Columnas Precio y Descuento no pueden ser iguales."),
                         Dialogos::Icono::Informacion, windowTitle());
        m_columnas[2]->setFocus();
        return;
    }
    // The callbacks let events through during the load, so the inputs and Aceptar are disabled to
    // keep a second run from starting. Cancelar stays enabled and takes the focus.
    m_panel->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setFocus();
    m_enProceso = true;
    // Cleared before the run so that a request left from before cannot stop this one.
    m_cancelacion = false;
    ActualizacionPlanilla::Avisos a;
    a.progreso = [this](const QString &articulo) { LBLArticulo->setText(articulo); };
    // A press of Cancelar or Escape is delivered while events are processed here, so the flag has
    // to be read after that call, not before.
    a.cancelacionPedida = [this] {
        Sistema::DejoProcesarEventos();
        return m_cancelacion;
    };
    a.confirmoCancelacion = [this] {
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?.\n\n"
                                            "Si cancela el proceso TODAS las actualizaciones "
                                            "realizadas se descartarán."),
                             Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            return true;
        // After a "No" the request must be dropped, or the next cancelacionPedida would report it
        // again.
        m_cancelacion = false;
        return false;
    };
    // True leaves the row out and goes on; false stops the load.
    a.omitoFila = [this](const QString &motivo) {
        return Dialogos::MsgBox(motivo +
                                    QStringLiteral("\n\n¿Omite esta fila y sigue con las demás?"
                                                   "\n\nSi no la omite, el proceso se detiene "
                                                   "sin grabar ninguna actualización."),
                                Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                                Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    };
    ActualizacionPlanilla::Resultado r;
    {
        // The inner block ends the hourglass before the result message appears.
        Sistema::RelojDeArena reloj;
        r = ActualizacionPlanilla::Cargo(TXTArchivo->text().trimmed(), c, QDate::currentDate(), a);
    }
    QString mensaje =
        r.terminado ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido");
    // The counts are added whether or not the load finished. With omitidas 3 and rechazadas 0 only
    // the first of the two lines appears.
    if (r.omitidas > 0)
        mensaje += QStringLiteral("\r\n\r\nFilas sin artículo o lista de precios omitidas: ") +
                   QString::number(r.omitidas);
    if (r.rechazadas > 0)
        mensaje += QStringLiteral("\r\n\r\nFilas con datos que no caben en su columna omitidas: ") +
                   QString::number(r.rechazadas);
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Exclamacion, windowTitle());
    // The window stays open after a load, ready for another file with the same columns.
    m_enProceso = false;
    m_cancelacion = false;
    m_panel->setEnabled(true);
    CMDAceptar->setEnabled(true);
}
