#pragma once

#include "GrabacionFilas.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <optional>
#include <utility>

class BrowseGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The Datanet tab of the funds tables: for each bank, the table that turns the movement codes
// of its cash-management files into the statement codes of the system. The banks and the
// codes of the bank chosen are two browse grids; every save, delete and copy is one
// transaction, undone and reported when a statement of it fails. The bank and the code the
// grids show are saved and deleted over their rows as shown: another workstation's change of
// them meanwhile refuses with the message that offers to read them again, keeping what was
// typed.
class DatanetFondos final : public QWidget
{
    Q_OBJECT

public:
    explicit DatanetFondos(QWidget *parent = nullptr);
    ~DatanetFondos() override;

    // The tab is entered: the banks from their first one, "&Códigos" disabled until a bank is
    // current.
    void Entro();
    // "&Aceptar" on the page shown: the bank or the code of the boxes.
    bool Grabo();
    // "&Eliminar", the Delete key of a grid: the current bank with all its codes, or the
    // current code, after asking.
    bool Elimino();
    // "&Copiar": the codes of the current bank onto the bank of the box.
    bool Copio();
    // "&Cancelar" on "&Códigos" turns back to "&Bancos"; true when it did.
    bool Cancelo();

    QTabWidget *TABDatos() const { return m_paginas; }
    BrowseGrid *Tabla() const { return m_bancos.grilla; }
    BrowseGrid *TablaI() const { return m_codigos.grilla; }
    QLineEdit *TXTDNCodigo() const { return m_codigo; }
    QLineEdit *TXTDNDesc() const { return m_descripcion; }
    QLineEdit *TXTDNDatanet() const { return m_datanet; }
    QLineEdit *TXTDNExtracto() const { return m_extracto; }
    QLabel *LBLDNCodigo() const { return m_etiquetaCodigo; }
    QLabel *LBLDNDesc() const { return m_etiquetaDesc; }
    QPushButton *CMDDatanet() const { return m_copiar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Opens a grid and moves to the first row whose code is not less than the one given.
    void HabilitaGrilla(const QString &banco);
    void HabilitaGrillaI(const QString &datanet);
    void cambioBanco();
    void cambioCodigo();
    QString bancoActual() const;
    QString datanetActual() const;
    // The bank box zero-filled to three digits; empty, after saying so, when it is not digits.
    QString bancoDeCaja();
    bool graboBanco();
    bool graboCodigo();
    bool Procesar();
    bool ProcesarI();
    // The rows as shown (its key, its FUNCION as the grid showed it) which a write of that key
    // is made over; nothing for another key.
    std::optional<GrabacionFilas::Leidas> comoSeMostro(const std::pair<QString, QString> &fila,
                                                       const QString &clave) const;

    QTabWidget *m_paginas;
    EstadoGrilla m_bancos;
    EstadoGrilla m_codigos;
    QLineEdit *m_codigo;
    QLineEdit *m_descripcion;
    QLineEdit *m_datanet;
    QLineEdit *m_extracto;
    QLabel *m_etiquetaCodigo;
    QLabel *m_etiquetaDesc;
    QPushButton *m_copiar;
    // The bank and the code the grids show, as shown.
    std::pair<QString, QString> m_bancoMostrado;
    std::pair<QString, QString> m_codigoMostrado;
    QMetaObject::Connection m_filaBanco;
    QMetaObject::Connection m_filaCodigo;
    bool m_moviendo = false;
};
