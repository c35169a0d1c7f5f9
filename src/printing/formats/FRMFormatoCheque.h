#pragma once

#include "ModeloCheque.h"

#include <QDialog>

class LienzoFormato;
class ReglaLienzo;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Formato de Cheques": the cheque print formats (models) of the company, listed, created,
// copied, changed and deleted; a model is laid out on a grid of 132 columns by 24 lines.
class FRMFormatoCheque final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMFormatoCheque(QWidget *padre = nullptr);
    ~FRMFormatoCheque() override;

    QTabWidget *TABDatos() const { return m_pestanias; }
    QTreeWidget *ListView1() const { return m_lista; }
    LienzoFormato *Lienzo() const { return m_lienzo; }
    ReglaLienzo *ReglaHorizontal() const { return m_reglaHorizontal; }
    ReglaLienzo *ReglaVertical() const { return m_reglaVertical; }
    QLabel *LBLCoordenadas() const { return m_coordenadas; }
    DisenoCheque::ModeloCheque &Modelo() { return m_modelo; }
    bool Editando() const;

    void Nuevo();
    void Copiar();
    void Modificar();
    void Eliminar();
    bool Aceptar();
    void Cancelar();
    // A command of the sheet's menu at a cell: "NA" or "NN" + the item's number in the
    // alphanumeric or numeric list, "C" copy, "E" delete, "M" properties, "7" align, "DD",
    // "DI", "DA", "DB" shift, "10" grid, "11" borders, "12" colours.
    void Procesar(const QString &comando, int linea = 1, int columna = 1);
    // The sheet's menu as it would show at a cell, its actions carrying their commands.
    QMenu *ArmoMenu(QWidget *padre);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void refrescoLista();
    void entroEdicion();
    void colocoTodo();
    bool controloCodigo(QString &codigo);
    void colocoNuevo(const DisenoFormato::ElementoFormato &e);

    DisenoCheque::ModeloCheque m_modelo;
    QStringList m_alfanumericos;
    QStringList m_numericos;
    QString m_codigo;
    QString m_descripcion;
    QTabWidget *m_pestanias;
    QTreeWidget *m_lista;
    QLineEdit *m_formato;
    QLineEdit *m_nombre;
    LienzoFormato *m_lienzo;
    ReglaLienzo *m_reglaHorizontal = nullptr;
    ReglaLienzo *m_reglaVertical = nullptr;
    QLabel *m_coordenadas;
    QWidget *m_leyenda;
    QPushButton *m_aceptar;
    QList<QPushButton *> m_conLista;
};
