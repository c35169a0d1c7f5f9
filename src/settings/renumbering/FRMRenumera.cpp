/*
 * Asks for the new code of one article, customer, supplier or serial number and has Renumeracion
 * change it. The constructor takes the kind and the current code from ParametrosTexto, Acepto
 * checks the new code and asks for confirmation, and RenumeroCodigo does the work between Empiezo
 * and Termino, reporting each table through a callback. A kind without a label makes the window
 * close itself.
 */
#include "FRMRenumera.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Renumeracion.h"
#include "RutinasGeneralesControles.h"
#include "Sistema.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FRMRenumera::FRMRenumera(QWidget *padre)
    : DialogoRenumeracion(padre, QStringLiteral("FRMRenumera")), TXTNumeracion(new QLineEdit),
      Progreso(new QLabel)
{
    const auto &p = RutinasGenerales::ParametrosTexto;
    // The kind is trimmed because it is compared exactly with "A", "C", "P" and "NS"; the code and
    // description are kept as received and trimmed only where they are shown.
    m_tipo = p[0].trimmed();
    m_actual = p[1];
    m_descripcion = p[2];
    m_etiqueta = Renumeracion::Etiqueta(m_tipo);
    setWindowTitle(m_etiqueta.isEmpty() ? QStringLiteral("Renumerar")
                                        : Renumeracion::Titulo(m_tipo));
    TXTNumeracion->setObjectName(QStringLiteral("TXTNumeracion"));
    Progreso->setObjectName(QStringLiteral("LBLTexto2"));
    auto *datos = new QFormLayout(Panel);
    auto *actual = new QLabel(m_actual.trimmed());
    actual->setObjectName(QStringLiteral("LBLTexto0"));
    datos->addRow(m_etiqueta, actual);
    auto *descripcion = new QLabel(m_descripcion.trimmed());
    descripcion->setObjectName(QStringLiteral("LBLTexto1"));
    datos->addRow(m_tipo == QLatin1String("NS") ? QStringLiteral("Artículo") : QString(),
                  descripcion);
    datos->addRow(QStringLiteral("&Nuevo Número"), TXTNumeracion);
    // A longer code would not fit the columns that hold it.
    if (const int largo = Renumeracion::Largo(m_tipo); largo > 0)
        TXTNumeracion->setMaxLength(largo);
    TXTNumeracion->setText(m_actual.trimmed());
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    (new QVBoxLayout(proceso))->addWidget(Progreso);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Panel);
    todo->addWidget(proceso);
    Armo(*todo);
    TXTNumeracion->installEventFilter(this);
}

void FRMRenumera::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The reject waits for the event loop, so that the window has finished being shown before it
    // closes.
    if (!TipoValido())
        QTimer::singleShot(0, this, &QDialog::reject);
}

// Qt has already moved the focus when FocusOut arrives, so the test on CMDCancelar skips the
// completion for a user who is leaving through Cancel. Serial numbers are left as typed.
bool FRMRenumera::eventFilter(QObject *objeto, QEvent *evento)
{
    // Leaving the code box completes the code to the levels of its structure.
    if (objeto == TXTNumeracion && evento->type() == QEvent::FocusOut &&
        m_tipo != QLatin1String("NS") && !CMDCancelar->hasFocus())
        RutinasSarvel::CompletoCodigoNiveles(*TXTNumeracion, m_tipo);
    return QDialog::eventFilter(objeto, evento);
}

void FRMRenumera::Acepto()
{
    const QString nuevo = TXTNumeracion->text().trimmed();
    if (nuevo.isEmpty()) {
        TXTNumeracion->setFocus();
        return;
    }
    // Checked here to spare the user a pointless question; RenumeroCodigo checks again inside its
    // transaction.
    if (Renumeracion::AvisoCodigoUsado(m_tipo, nuevo, m_descripcion)) {
        TXTNumeracion->setFocus();
        return;
    }
    const QString saltos = QStringLiteral("\n\n");
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea Renumerar el ") + m_etiqueta +
                             QLatin1Char(' ') + m_actual.trimmed() + QLatin1Char('.') + saltos +
                             QStringLiteral("Si elige SI asegurece que no halla ningún usuario "
                                            "trabajando con el sistema.") +
                             saltos +
                             QStringLiteral("NOTA: La tabla de estadísticas no será renumerada.") +
                             saltos,
                         Dialogos::Icono::Informacion, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        TXTNumeracion->setFocus();
        return;
    }
    // Set before the run, so the value is there even after a refusal: the caller has to look at
    // Encontrado first.
    RutinasGenerales::ParametrosTexto[3] = nuevo;
    Progreso->clear();
    Empiezo();
    Renumeracion::Resultado r;
    {
        // The inner block ends the life of reloj before Termino opens its message.
        Sistema::RelojDeArena reloj;
        r = Renumeracion::RenumeroCodigo(
            m_tipo, m_actual, nuevo, m_descripcion, [this](const QString &tabla) {
                // The label can only repaint if events are processed, and that would let clicks
                // and keys through too, which is why Empiezo comes first.
                Progreso->setText(QStringLiteral("Renumerando en la tabla ") + tabla);
                Sistema::DejoProcesarEventos();
            });
    }
    // Taken by another workstation while the question was open: told, and typed again.
    Termino(r, *TXTNumeracion);
}
