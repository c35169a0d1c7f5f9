/*
 * Shows the page files of a listing one at a time in a read-only text box and leaves the user's
 * answer in CodigoConsulta. The constructor copies ListadoGlobal into the window, and every page
 * change goes through MuestroHoja, which reads that page's file from disk again. CodigoConsulta is
 * emptied on opening, set by the buttons or the close event, and settled by Muestro, so its caller
 * finds "C" or "FIN". Font and colours are read from the registry on construction and written back
 * on destruction.
 */
#include "FRMPantalla.h"

#include "ArchivoUsuarios.h"
#include "ParametrosConsulta.h"
#include "Registro.h"
#include "RutinasGeneralesFormularios.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The first eight characters of the profile, trimmed, name the registry section, so each such
// prefix has its own settings: a profile starting "CAJA1   " gives "Pantalla\CAJA1".
QString seccionPantalla()
{
    return QStringLiteral("Pantalla\\") + PerfilUsuario.left(8).trimmed();
}

} // namespace

FRMPantalla::FRMPantalla(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMPantalla"));
    setWindowTitle(QStringLiteral("Listado por pantalla"));
    // With these flags the title bar has no close button, so the usual ways out are the two
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // An answer left by an earlier window must not be taken for this one's.
    CodigoConsulta.clear();

    TXTPantalla = new QPlainTextEdit(this);
    TXTPantalla->setObjectName(QStringLiteral("TXTPantalla"));
    TXTPantalla->setReadOnly(true);
    TXTPantalla->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fuente(QStringLiteral("Courier New"), 9);
    fuente.setStyleHint(QFont::TypeWriter);
    TXTPantalla->setFont(fuente);
    QPalette paleta = TXTPantalla->palette();
    paleta.setColor(QPalette::Base, QColor(0x00, 0xFF, 0xFF)); // &H00FFFF00&: BGR
    paleta.setColor(QPalette::Text, Qt::black);
    TXTPantalla->setPalette(paleta);
    TXTPantalla->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TXTPantalla, &QWidget::customContextMenuRequested, this, &FRMPantalla::Menu);

    CSPHojas = new QSpinBox(this);
    CSPHojas->setObjectName(QStringLiteral("CSPHojas"));
    LBLSpin = new QLabel(this);
    LBLSpin->setObjectName(QStringLiteral("LBLSpin"));
    CMDContinuar = new QPushButton(QStringLiteral("C&ontinuar"), this);
    CMDContinuar->setObjectName(QStringLiteral("CMDContinuar"));
    CMDContinuar->setDefault(true);
    CMDCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(LBLSpin);
    abajo->addWidget(CSPHojas);
    abajo->addStretch();
    abajo->addWidget(CMDContinuar);
    abajo->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TXTPantalla);
    todo->addLayout(abajo);
    resize(960, 700);
    RutinasGenerales::InicializoFormulario(this);
    // Needs TXTPantalla with its preset palette and font already in place, since stored values
    // only replace parts of them.
    ColorINI(true);

    m_listado = ListadoGlobal;
    // A listing with no pages still gets the range 1 to 1, so the spin box holds a valid number.
    CSPHojas->setRange(1, std::max<int>(1, m_listado.PaginasPantalla));
    // When the listing stops at each page, the window opens on the latest page and offers
    // Continuar, except for subtype "F". Otherwise it opens on page 1 with only Cancelar, which
    // answers "FIN".
    if (m_listado.PararPorHoja == 1) {
        CMDContinuar->setVisible(SubtipoConsulta != QLatin1String("F"));
        CSPHojas->setValue(m_listado.PaginasPantalla);
    } else {
        CMDContinuar->setVisible(false);
        CSPHojas->setValue(1);
    }
    MuestroHoja(CSPHojas->value());
    // Connected only after the range and value are set, so that opening the window loads one page,
    // once, through the direct call above.
    connect(CSPHojas, &QSpinBox::valueChanged, this, &FRMPantalla::MuestroHoja);

    connect(CMDContinuar, &QPushButton::clicked, this, [this] {
        CodigoConsulta = QStringLiteral("C");
        m_respondida = true;
        accept();
    });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        CodigoConsulta = QStringLiteral("FIN");
        m_respondida = true;
        reject();
    });
    setWindowState(Qt::WindowMaximized);
}

// Saves font and colours however the window was closed. The text box is still alive here, because
// Qt deletes child widgets in the base class destructor, after this body.
FRMPantalla::~FRMPantalla()
{
    ColorINI(false);
}

// Blocks until the window is answered. Any result other than "C", such as an empty one, becomes
// "FIN", so a caller needs to test for one value only.
void FRMPantalla::Muestro(QWidget *padre)
{
    FRMPantalla ventana(padre);
    ventana.exec();
    if (CodigoConsulta != QLatin1String("C"))
        CodigoConsulta = QStringLiteral("FIN");
}

// Page files share the listing's path and differ in the suffix: page 7 of "LIST" is "LIST.007".
// The number is padded to three digits and not cut, so page 1000 gives "LIST.1000".
QString FRMPantalla::archivoDe(int hoja) const
{
    return m_listado.Ruta.trimmed() + QLatin1Char('.') +
           QString::number(hoja).rightJustified(3, QLatin1Char('0'));
}

// Serves both the first display and the spin box signal. The total in the label comes from the
// spin box's maximum, so its range must be set first.
void FRMPantalla::MuestroHoja(int hoja)
{
    LBLSpin->setText(QStringLiteral("Hoja ") + QString::number(hoja) + QStringLiteral(" de ") +
                     QString::number(CSPHojas->maximum()));
    QFile archivo(archivoDe(hoja));
    if (!archivo.open(QIODevice::ReadOnly)) {
        // Cleared so that the previous page's text does not stay under the new page's number.
        TXTPantalla->clear();
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(archivo.error()) +
                             QStringLiteral("\n\n") + archivo.errorString() + QStringLiteral(": ") +
                             archivo.fileName(),
                         Dialogos::Icono::Critico, windowTitle());
        return;
    }
    TXTPantalla->setPlainText(
        QString::fromUtf8(archivo.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FRMPantalla::Menu(const QPoint &donde)
{
    // Padded to 62 characters so that positions 30 and 31 exist even in a short or empty profile.
    // Only an "N" there disables an action; a blank allows it.
    const QString perfil = PerfilUsuario.leftJustified(62, QLatin1Char(' '));
    QMenu menu(this);
    QAction *letra = menu.addAction(QStringLiteral("Cambiar &Letra"));
    QAction *fondo = menu.addAction(QStringLiteral("Cambiar color de &Fondo"));
    QAction *frente = menu.addAction(QStringLiteral("Cambiar color de Fr&ente"));
    QAction *imprimir = menu.addAction(QStringLiteral("&Imprimir página"));
    QAction *copiar = menu.addAction(QStringLiteral("C&opiar al Clipboard"));
    imprimir->setEnabled(perfil.at(31) != QLatin1Char('N'));
    copiar->setEnabled(perfil.at(30) != QLatin1Char('N'));
    // Null when the menu is dismissed; then none of the branches below matches.
    QAction *elegida = menu.exec(TXTPantalla->mapToGlobal(donde));
    TXTPantalla->setFocus();
    QPalette paleta = TXTPantalla->palette();
    if (elegida == letra) {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, TXTPantalla->font(), this);
        if (ok && !f.family().trimmed().isEmpty())
            TXTPantalla->setFont(f);
    } else if (elegida == fondo || elegida == frente) {
        const QPalette::ColorRole rol = elegida == fondo ? QPalette::Base : QPalette::Text;
        // Holds no colour when none was chosen, and the palette then stays as it is.
        if (const std::optional<QColor> c = Dialogos::ElijoColor(paleta.color(rol))) {
            paleta.setColor(rol, *c);
            TXTPantalla->setPalette(paleta);
        }
    } else if (elegida == imprimir) {
        QPrinter impresora;
        QPrintDialog dialogo(&impresora, this);
        if (dialogo.exec() != QDialog::Accepted)
            return;
        QPainter pintor;
        if (!pintor.begin(&impresora))
            return;
        // Printing uses its own fixed font, not the one chosen for the screen. It must be set
        // before the metrics are taken, since they depend on it.
        pintor.setFont(QFont(QStringLiteral("Courier New"), 8));
        QFile archivo(archivoDe(CSPHojas->value()));
        if (!archivo.open(QIODevice::ReadOnly))
            return;
        const int alto = pintor.fontMetrics().height();
        // drawText takes the baseline, so the first line starts one ascent down to be fully
        // visible. With an ascent of 9 and a height of 12, lines fall at 9, 21 and 33.
        int y = pintor.fontMetrics().ascent();
        for (const QString &l :
             QString::fromUtf8(archivo.readAll()).split(QStringLiteral("\r\n"))) {
            pintor.drawText(0, y, l);
            y += alto;
        }
    } else if (elegida == copiar) {
        // Without a selection the whole page is copied, and the message says which of the two
        // happened.
        const QString seleccion = TXTPantalla->textCursor().selectedText();
        QApplication::clipboard()->setText(seleccion.isEmpty() ? TXTPantalla->toPlainText()
                                                               : seleccion);
        Dialogos::MsgBox(seleccion.isEmpty()
                             ? QStringLiteral("Se ha copiado el texto Clipboard.")
                             : QStringLiteral("Se ha copiado el texto seleccionado al Clipboard."),
                         Dialogos::Icono::Informacion, QStringLiteral("Copiar al Clipboard"));
    }
}

// Reads the stored look when `leo` is true and writes the present one otherwise; both directions
// use the same five values.
void FRMPantalla::ColorINI(bool leo)
{
    const QString s = seccionPantalla();
    QPalette paleta = TXTPantalla->palette();
    if (leo) {
        // BACK stands for the whole set: while it is empty nothing has been saved, and the
        // constructor's font and colours are kept.
        if (Registry::LeoRegistro(s, QStringLiteral("BACK")).trimmed().isEmpty())
            return;
        bool ok = false;
        // The stored number has red in its lowest byte, then green, then blue: 65535 is 0x00FFFF,
        // so red 255, green 255, blue 0, which is yellow.
        const auto color = [](qint64 bgr) {
            return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        };
        // Text that is not a number leaves the colour already in the palette.
        if (const qint64 v = Registry::LeoRegistro(s, QStringLiteral("BACK")).toLongLong(&ok); ok)
            paleta.setColor(QPalette::Base, color(v));
        if (const qint64 v = Registry::LeoRegistro(s, QStringLiteral("FORE")).toLongLong(&ok); ok)
            paleta.setColor(QPalette::Text, color(v));
        TXTPantalla->setPalette(paleta);
        QFont f = TXTPantalla->font();
        const QString familia = Registry::LeoRegistro(s, QStringLiteral("FONT")).trimmed();
        if (!familia.isEmpty())
            f.setFamily(familia);
        // Qt accepts only point sizes above zero. A font sized in pixels is saved as -1 and is
        // passed over here.
        if (const double t = Registry::LeoRegistro(s, QStringLiteral("SIZE")).toDouble(&ok);
            ok && t > 0)
            f.setPointSizeF(t);
        f.setBold(Registry::LeoRegistro(s, QStringLiteral("BOLD")).toInt() != 0);
        TXTPantalla->setFont(f);
        return;
    }
    // The reverse of the packing read above: the preset cyan (0, 255, 255) becomes 65280 +
    // 16711680 = 16776960.
    const auto bgr = [](const QColor &c) {
        return QString::number(c.red() | (c.green() << 8) | (c.blue() << 16));
    };
    Registry::GraboRegistro(s, QStringLiteral("BACK"), bgr(paleta.color(QPalette::Base)));
    Registry::GraboRegistro(s, QStringLiteral("FORE"), bgr(paleta.color(QPalette::Text)));
    Registry::GraboRegistro(s, QStringLiteral("FONT"), TXTPantalla->font().family());
    Registry::GraboRegistro(s, QStringLiteral("SIZE"),
                            QString::number(TXTPantalla->font().pointSizeF()));
    Registry::GraboRegistro(s, QStringLiteral("BOLD"),
                            TXTPantalla->font().bold() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Closing without a button counts as cancelling. The flag keeps this from overwriting a "C"
// already given.
void FRMPantalla::closeEvent(QCloseEvent *evento)
{
    if (!m_respondida)
        CodigoConsulta = QStringLiteral("FIN");
    QDialog::closeEvent(evento);
}
