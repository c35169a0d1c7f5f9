#include "FRMLeyenda.h"

#include "Comentarios.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text box keeps a line break as LF alone; the program's texts join lines by CR LF.
QString conSaltosDeLinea(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString sinRetornosDeCarro(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

FRMLeyenda::FRMLeyenda(QWidget *padre)
    : QDialog(padre), TXTLeyenda(new QPlainTextEdit),
      CMDCargar(new QPushButton(QStringLiteral("Cargar &Leyenda"))),
      CMDGrabar(new QPushButton(QStringLiteral("&Grabar Leyenda"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    auto &p = RutinasGenerales::ParametrosTexto;
    setObjectName(QStringLiteral("FRMLeyenda"));
    setWindowTitle(QStringLiteral("Leyenda del comprobante ") + p[0].trimmed());
    QFont negrita = font();
    negrita.setBold(true);
    setFont(negrita);
    TXTLeyenda->setObjectName(QStringLiteral("TXTLeyenda"));
    CMDCargar->setObjectName(QStringLiteral("CMDCargar"));
    CMDGrabar->setObjectName(QStringLiteral("CMDGrabar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (QPushButton *b : {CMDCargar, CMDGrabar, CMDAceptar, CMDCancelar})
        b->setAutoDefault(false);
    QFont fija(QStringLiteral("Courier New"));
    fija.setStyleHint(QFont::TypeWriter);
    fija.setPointSizeF(9.75);
    TXTLeyenda->setFont(fija);
    TXTLeyenda->setLineWrapMode(QPlainTextEdit::NoWrap);
    TXTLeyenda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *regla = new QLabel(
        QStringLiteral("----+----1----+----2----+----3----+----4----+----5----+----6----+----7"));
    regla->setFont(fija);
    auto *nota = new QLabel(QStringLiteral(
        "Recuerde presionar <ENTER> en cada línea para pasar a la siguiente linea. Si ingresa "
        "mas de 50 caracteres por renglón puede ser que no sean impresos dependiendo del "
        "espacio disponible en el comprobante."));
    nota->setTextFormat(Qt::PlainText);
    nota->setWordWrap(true);
    nota->setAutoFillBackground(true);
    nota->setStyleSheet(QStringLiteral("background-color: #ffffe1;"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(CMDCargar);
    botones->addWidget(CMDGrabar);
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(regla);
    todo->addWidget(TXTLeyenda, 1);
    todo->addWidget(nota);
    todo->addLayout(botones);
    resize(640, 420);

    m_tipo = p[100].mid(0, 1).trimmed();
    const QString automatica = p[100].mid(1, 1).trimmed();
    p[100].clear();
    const bool conLeyenda = m_tipo == QLatin1String("C") || m_tipo == QLatin1String("P");
    CMDCargar->setVisible(conLeyenda);
    CMDGrabar->setVisible(conLeyenda);
    RutinasGenerales::InicializoFormulario(this);
    m_lineas = Comentarios::CantidadLineas(RutinasGenerales::ParametrosEntero[0]);
    bool hayLineas = false;
    for (int i = 1; i <= m_lineas && i < RutinasGenerales::kParametros; ++i)
        hayLineas = hayLineas || !p[i].trimmed().isEmpty();
    if (hayLineas) {
        QString texto;
        for (int i = 1; i <= m_lineas && i < RutinasGenerales::kParametros; ++i) {
            QString linea = p[i];
            while (!linea.isEmpty() && linea.back().isSpace())
                linea.chop(1);
            texto += linea + QStringLiteral("\r\n");
        }
        TXTLeyenda->setPlainText(sinRetornosDeCarro(texto));
    } else if ((automatica == QLatin1String("N") || automatica == QLatin1String("A")) &&
               Comentarios::CargaAutomatica(m_tipo)) {
        TXTLeyenda->setPlainText(sinRetornosDeCarro(Comentarios::CargoLeyenda(m_tipo, m_lineas)));
    }
    // The box takes at most 72 characters a line.
    connect(TXTLeyenda, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = TXTLeyenda->toPlainText();
        if (texto.size() > m_lineas * 72) {
            TXTLeyenda->setPlainText(texto.left(m_lineas * 72));
            TXTLeyenda->moveCursor(QTextCursor::End);
        }
    });
    connect(CMDCargar, &QPushButton::clicked, this, &FRMLeyenda::Cargo);
    connect(CMDGrabar, &QPushButton::clicked, this, &FRMLeyenda::Grabo);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMLeyenda::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMLeyenda::Cancelo);
}

void FRMLeyenda::Cargo()
{
    TXTLeyenda->setPlainText(sinRetornosDeCarro(Comentarios::CargoLeyenda(m_tipo, m_lineas)));
    TXTLeyenda->setFocus();
}

void FRMLeyenda::Grabo()
{
    {
        Sistema::RelojDeArena reloj;
        Comentarios::GraboLeyenda(m_tipo, conSaltosDeLinea(TXTLeyenda->toPlainText()));
    }
    if (Dialogos::MsgBox(QStringLiteral("Desea Cargar Automáticamente la Leyenda cada vez que "
                                        "se muestre este Formulario ?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Leyenda"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si)
        Comentarios::MarcoCargaAutomatica(m_tipo);
}

void FRMLeyenda::Acepto()
{
    Comentarios::DevuelvoLeyenda(conSaltosDeLinea(TXTLeyenda->toPlainText()), m_lineas);
    Encontrado = true;
    accept();
}

void FRMLeyenda::Cancelo()
{
    RutinasGenerales::LimpioParametros();
    Encontrado = false;
    reject();
}
